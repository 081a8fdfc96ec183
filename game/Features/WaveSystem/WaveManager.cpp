#include "game/Features/WaveSystem/WaveManager.h"

#include <algorithm>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Scene.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::WaveSystem {

using Main::BusSystem;

WaveManager::Tally::Departure WaveManager::Tally::TakeOne() {
    // Handles go dead when their objects are destroyed, before the departures are heard: any dead
    // one stands for this departure, and the count comes out the same.
    const auto gone = std::find_if(unheard.begin(), unheard.end(), [](const Spawned& spawned) { return !spawned.enemy; });
    if (gone == unheard.end()) return Departure::Credited;
    const bool ofThisStart = gone->start == start;
    unheard.erase(gone);
    return ofThisStart ? Departure::OfThisStart : Departure::OfAnEarlierStart;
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
    _tally = std::make_shared<Tally>();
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
    _cts = std::make_shared<Engine::CancellationSource>();
    _currentWaveIndex = -1;
    ++_tally->start;
    _tally->counting = true;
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
    std::weak_ptr<Tally> tally = _tally;
    wave.StartSpawning(_cts->Token(), _scene, [tally, start = _tally->start](Features::EnemySystem::Src::EnemyBehaviour& enemy) {
        if (auto live = tally.lock()) live->unheard.push_back({&enemy, start});
    });
}

void WaveManager::OnEnemyKilled(glm::vec3) {
    const Tally::Departure departure = _tally->TakeOne();
    if (!_tally->counting || departure == Tally::Departure::OfAnEarlierStart) return;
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
    _tally->counting = false;
}

} // namespace Game::WaveSystem
