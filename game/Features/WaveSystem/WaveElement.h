#pragma once
#include <cstdint>

#include "engine/core/ObjectFwd.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyData.h"

namespace Engine {
class Scene;
}

namespace Game::WaveSystem {

/// One enemy of a wave row, by its column in the row.
struct WaveElement {
    /// The kind of enemy to spawn (named as the designers' wave grid names it).
    Engine::Ref<Features::EnemySystem::Src::EnemyData> Transform;
    std::int32_t Col = 0;

    /// Makes the enemy at the spawn point, moved `x` across the lane, and hands it to the enemy
    /// registry. Answers the new enemy, or null when the element names no enemy.
    Features::EnemySystem::Src::EnemyBehaviour* Spawn(Engine::Scene& scene, float x) const;

    bool operator==(const WaveElement&) const = default;
};

/// The fields designers write for one enemy of a row.
inline void Describe(Engine::Serialization::TypeBuilder<WaveElement>& type) {
    type.Field("Transform", &WaveElement::Transform).Required();
    type.Field("Col", &WaveElement::Col).Min(0);
}

} // namespace Game::WaveSystem
