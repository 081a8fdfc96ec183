/*
 * Drives a level's waves from bus events. OnLevelStart opens a fresh run and starts the first
 * wave; spawned enemies are recorded in the run, and kill events remove them until the wave's full
 * count is reached. Then comes the win or, after a pause, the next wave. SetContext must come
 * before OnLevelStart, and Initialize before any kill can count.
 */
#include "game/Features/WaveSystem/WaveManager.h"

#include <algorithm>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Scene.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::WaveSystem {

using Main::BusSystem;

bool WaveManager::Run::TakeOneDeparted() {
    // A departed enemy shows as an empty reference. One entry is removed per call, so each kill
    // event counts one enemy at most.
    const auto departed = std::find_if(spawned.begin(), spawned.end(), [](const auto& enemy) { return !enemy; });
    if (departed == spawned.end()) return false;
    spawned.erase(departed);
    return true;
}

WaveManager::~WaveManager() { Dispose(); }

void WaveManager::Initialize() {
    if (_subscribed) return;
    BusSystem::EnemyKilled.Subscribe(this, &WaveManager::OnEnemyKilled);
    _subscribed = true;
}

void WaveManager::Dispose() {
    if (!_subscribed) return;
    BusSystem::EnemyKilled.Unsubscribe(this, &WaveManager::OnEnemyKilled);
    _subscribed = false;
    // The schedule and the pause refer to this object: stop them before it goes.
    if (_cts) _cts->Cancel();
    _run.reset();
}

void WaveManager::SetContext(LevelSystem::Level* level) {
    _waves.clear();
    if (!level) return;
    // Empty slots are dropped, so wave indexes and WaveCount refer to this filtered list, not to
    // the level's own.
    for (const auto& wave : level->Waves)
        if (wave) _waves.push_back(wave.Get());
}

void WaveManager::OnLevelStart() {
    // A restart must not leave the previous start's schedule spawning into the new run.
    if (_cts) _cts->Cancel();
    // The spawning schedule and the pause both take this source's token, so one Cancel stops
    // whichever is waiting.
    _cts = std::make_shared<Engine::CancellationSource>();
    _currentWaveIndex = -1;
    _run = std::make_shared<Run>();
    StartWave();
}

void WaveManager::StartWave() {
    ++_currentWaveIndex;
    _killedEnemyCount = 0;
    if (_currentWaveIndex >= WaveCount()) {
        _totalEnemyCountInWave = 0;
        return; // a level without waves; the asset check refuses such levels
    }
    Wave& wave = *_waves[static_cast<std::size_t>(_currentWaveIndex)];
    _totalEnemyCountInWave = wave.EnemyCount();
    BusSystem::CallWaveLoad(_currentWaveIndex);
    BusSystem::CallWaveStart(WaveCount());
    std::weak_ptr<Run> run = _run;
    // The observer holds the run weakly: once a loss or restart drops it, a late spawn is not
    // recorded.
    wave.StartSpawning(_cts->Token(), _scene, [run](Features::EnemySystem::Src::EnemyBehaviour& enemy) {
        if (auto counting = run.lock()) counting->spawned.emplace_back(&enemy);
    });
}

void WaveManager::OnEnemyKilled(glm::vec3) {
    if (!_run || !_run->TakeOneDeparted()) return;
    ++_killedEnemyCount;
    if (_killedEnemyCount != _totalEnemyCountInWave) return;
    BusSystem::CallWaveEnd();
    EndWave(_cts->Token()); // runs on; nobody awaits it
}

Engine::Task WaveManager::EndWave(Engine::CancellationToken token) {
    // With three waves, ending index 2 wins the level, as 2 + 1 reaches the count.
    if (_currentWaveIndex + 1 >= WaveCount()) {
        BusSystem::CallLevelWin();
        co_return;
    }
    co_await _scene.Tasks().Delay(kPauseBetweenWaves, token);
    StartWave();
    BusSystem::CallShowPowerupsBetweenWavesPopup();
}

void WaveManager::OnLevelLose() {
    if (_cts) _cts->Cancel();
    _run.reset();
}

} // namespace Game::WaveSystem
