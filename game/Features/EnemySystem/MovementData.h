#pragma once
#include <glm/vec3.hpp>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
} // namespace Engine::Serialization

namespace Game::Features::EnemySystem::Src {

/// An enemy's movement record: authored speeds plus the state the movement registry keeps.
/// A plain value, copied whole wherever it goes.
struct MovementData {
    /// Lane x: where the enemy spawned, refreshed whenever it turns.
    float TargetX = 0.0f;
    /// Where the enemy stood when it was registered.
    glm::vec3 Position{0.0f};
    /// Current velocity, in world units per second.
    glm::vec3 Velocity{0.0f};
    /// Designer-set speed across the lane.
    float XSpeed = 0.0f;
    /// Designer-set speed along the lane; each new heading is scaled by it.
    float ZSpeed = 0.0f;
    /// The movement tick leaves the enemy alone while this is off.
    bool IsMovementEnabled = false;

    bool operator==(const MovementData&) const = default;
};

/// The fields designers write: the two speeds. The rest is the registry's running state.
void Describe(Engine::Serialization::TypeBuilder<MovementData>& type);

} // namespace Game::Features::EnemySystem::Src
