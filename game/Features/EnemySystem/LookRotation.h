#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::Features::EnemySystem::Src {

/// The rotation that turns +z to `direction` with y kept up as far as it can be; identity for a
/// zero direction, and a turn about x for a direction straight up or down.
glm::quat LookRotation(glm::vec3 direction);

} // namespace Game::Features::EnemySystem::Src
