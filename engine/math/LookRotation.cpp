#include "engine/math/LookRotation.h"

#include <cmath>

namespace Engine {

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    // Along `up` there is no heading to lean the up towards.
    if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) return glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), forward);
    // Left-handed: +z forward, as every transform here.
    return glm::quatLookAtLH(forward, up);
}

} // namespace Engine
