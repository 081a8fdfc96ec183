/*
 * Plays one authored wave as a coroutine: it waits out the start delay, spawns each row and waits
 * that row's delay, then makes a closing wait and raises the popup event. Delays are authored in
 * seconds but counted in physics steps. The asset check holds the sizes the loop indexes by.
 */
#include "game/Features/WaveSystem/Wave.h"

#include <cmath>
#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Scene.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::WaveSystem {

int Wave::EnemyCount() const {
    int count = 0;
    for (const WaveElementGroup& row : WaveElementGroups) count += static_cast<int>(row.WaveElements.size());
    return count;
}

// The token and the observer move into the coroutine, but it reaches this wave and the scene by
// reference, so both must outlive the schedule.
void Wave::StartSpawning(Engine::CancellationToken token, Engine::Scene& scene, SpawnObserver spawned) {
    SpawnSchedule(scene, std::move(token), std::move(spawned)); // runs on; nobody awaits it
}

// With a step of 0.02, 0.25 s gives 12.5 in float and so 12 steps; a double quotient of the same
// floats lands just above 12.5 and would give 13.
int Wave::PhysicsStepsFor(float seconds, float stepSeconds) {
    const float steps = seconds / stepSeconds;
    return static_cast<int>(std::nearbyint(steps));
}

Engine::Task Wave::SpawnSchedule(Engine::Scene& scene, Engine::CancellationToken token, SpawnObserver spawned) const {
    Engine::TaskScheduler& tasks = scene.Tasks();
    const float step = scene.GetTime().FixedDeltaTime();
    co_await tasks.DelayPhysicsSteps(PhysicsStepsFor(_startDelay, step), token);
    for (std::size_t row = 0; row < WaveElementGroups.size(); ++row) {
        WaveElementGroups[row].Spawn(scene, spawned);
        // at() throws when a row has no delay entry, which the check in Describe rules out.
        co_await tasks.DelayPhysicsSteps(PhysicsStepsFor(delayPerRow.at(row), step), token);
    }
    co_await tasks.DelayPhysicsSteps(PhysicsStepsFor(kClosingWait, step), token);
    Main::BusSystem::CallClosePowerupsBetweenWavesPopup();
}

void Wave::Describe(Engine::Serialization::TypeBuilder<Wave>& type) {
    type.Field("WaveElementGroups", &Wave::WaveElementGroups);
    type.Field("delayPerRow", &Wave::delayPerRow);
    type.Field("_startDelay", &Wave::_startDelay).Min(0);
    // A wave ends only when as many enemies have gone as it spawned: an empty one never would.
    type.Check([](const Wave& wave) -> std::string {
        if (wave.WaveElementGroups.empty()) return "a wave needs at least one row in WaveElementGroups";
        // Extra delays are allowed and ignored, so the default ten entries serve any wave of up to
        // ten rows.
        if (wave.delayPerRow.size() < wave.WaveElementGroups.size())
            return "delayPerRow has " + std::to_string(wave.delayPerRow.size()) + " entries for " +
                   std::to_string(wave.WaveElementGroups.size()) + " rows; give every row its delay";
        if (wave.EnemyCount() == 0) return "a wave needs at least one enemy in its rows";
        return {};
    });
}

} // namespace Game::WaveSystem
