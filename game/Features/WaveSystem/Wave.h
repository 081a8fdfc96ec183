#pragma once
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/WaveSystem/IWave.h"
#include "game/Features/WaveSystem/WaveElementGroup.h"

namespace Game::WaveSystem {

/// One wave of a level: its rows in spawning order and the waits around them, in seconds.
class Wave : public Engine::Serialization::DataAsset, public IWave {
public:
    /// The wait after the last row's delay before the wave reports it is done spawning.
    static constexpr float kClosingWait = 2.0f;

    std::vector<WaveElementGroup> WaveElementGroups;
    /// Entry i is the wait after row i has spawned; one entry per row at least.
    std::vector<float> delayPerRow = std::vector<float>(10, 0.2f);
    /// The wait between the start of the wave and its first row.
    float _startDelay = 0.25f;

    /// How many enemies the wave spawns in all.
    int EnemyCount() const;

    /// Starts the spawning schedule in `scene`, without waiting for it. The schedule counts physics
    /// steps, so it stands still while the time scale is 0; cancelling `token`'s source stops it at
    /// its current wait.
    void StartSpawning(Engine::CancellationToken token, Engine::Scene& scene, SpawnObserver spawned);

    /// The whole physics steps nearest to `seconds` (halves to even), the quotient taken in single
    /// precision as the schedule always has.
    static int PhysicsStepsFor(float seconds, float stepSeconds);

    static void Describe(Engine::Serialization::TypeBuilder<Wave>& type);

private:
    Engine::Task SpawnSchedule(Engine::Scene& scene, Engine::CancellationToken token, SpawnObserver spawned) const;
};

} // namespace Game::WaveSystem
