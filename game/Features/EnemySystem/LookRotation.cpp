#include "game/Features/EnemySystem/LookRotation.h"

#include <cmath>

namespace Game::Features::EnemySystem::Src {

glm::quat LookRotation(glm::vec3 direction) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / length;
    // Straight up or down leaves no horizontal heading; pick z as the up of the turn instead.
    const glm::vec3 up = std::abs(forward.y) > 0.9999f ? glm::vec3(0, 0, forward.y > 0 ? -1.0f : 1.0f)
                                                       : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(forward, up);
}

} // namespace Game::Features::EnemySystem::Src
