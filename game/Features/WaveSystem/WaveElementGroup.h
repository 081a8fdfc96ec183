#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/serialization/TypeBuilder.h"
#include "game/Features/WaveSystem/WaveElement.h"

namespace Game::WaveSystem {

/// Told of each enemy a wave spawns, so the wave manager knows which departures are its own.
using SpawnObserver = std::function<void(Features::EnemySystem::Src::EnemyBehaviour&)>;

/// One row of a wave: the enemies that appear together.
struct WaveElementGroup {
    /// Kept for the designers; the wait after a row comes from the wave's delayPerRow.
    float DelayTime = 0.0f;
    std::vector<WaveElement> WaveElements;
    /// The row's place in the wave's grid.
    std::int32_t Row = 0;

    /// Spawns every enemy of the row at once, spread across the lane.
    void Spawn(Engine::Scene& scene, const SpawnObserver& spawned) const;

    bool operator==(const WaveElementGroup&) const = default;
};

/// The fields designers write for one row.
inline void Describe(Engine::Serialization::TypeBuilder<WaveElementGroup>& type) {
    type.Field("DelayTime", &WaveElementGroup::DelayTime).Min(0);
    type.Field("WaveElements", &WaveElementGroup::WaveElements);
    type.Field("Row", &WaveElementGroup::Row).Min(0);
}

} // namespace Game::WaveSystem
