#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

/// The rotation that turns +z to `direction`, its +y leaning to `up` as far as it can; identity for
/// a zero direction, and the shortest turn from +z for a direction along `up` (no roll).
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

} // namespace Engine
