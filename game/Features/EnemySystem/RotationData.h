#pragma once
#include <glm/gtc/quaternion.hpp>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
} // namespace Engine::Serialization

namespace Game::Features::EnemySystem::Src {

/// An enemy's turning record: where it faces and how fast it turns toward where it walks.
/// A plain value, copied whole wherever it goes.
struct RotationData {
    float Yaw = 0.0f;
    /// Facing: the spawn point's at first, afterwards the most recent one set.
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Turn rate; multiplied by the step length it gives the share of the remaining turn made per step.
    float SmoothingValue = 0.0f;

    bool operator==(const RotationData&) const = default;
};

/// The field designers write: the turn rate. The facing is the registry's running state.
void Describe(Engine::Serialization::TypeBuilder<RotationData>& type);

} // namespace Game::Features::EnemySystem::Src
