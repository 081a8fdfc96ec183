/*
 * Spawns a row in one call, drawing offsets from WaveElementSpawner's shared counters between
 * BeginRow and Reset.
 */
#include "game/Features/WaveSystem/WaveElementGroup.h"

#include "game/Features/WaveSystem/WaveElementSpawner.h"

namespace Game::WaveSystem {

void WaveElementGroup::Spawn(Engine::Scene& scene, const SpawnObserver& spawned) const {
    WaveElementSpawner::BeginRow(static_cast<int>(WaveElements.size()));
    for (const WaveElement& element : WaveElements) {
        // Taken before spawning, so an element that yields no enemy still uses up its place.
        const float x = WaveElementSpawner::GetXPosition();
        if (auto* enemy = element.Spawn(scene, x); enemy && spawned) spawned(*enemy);
    }
    WaveElementSpawner::Reset();
}

} // namespace Game::WaveSystem
