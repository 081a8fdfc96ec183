/*
 * Turns hub events into level changes: a load request is corrected to an authored level, which
 * becomes current, is announced and gets its scenery, while a start or a loss is passed on to the
 * waves. One flag records whether play is running and decides whether a load must end that play
 * first. Handlers work only between Initialize and Dispose, and a start uses whichever level the
 * last successful load left current.
 */
#include "game/Features/LevelSystem/LevelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/LevelSystem/LevelPlace.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/WaveSystem/IWaveManager.h"

namespace Game::LevelSystem {

using Main::BusSystem;

// All three are kept by reference and used from event handlers, so they must outlive the
// subscriptions.
LevelManager::LevelManager(TimelineSystem::TimelineManager& timelineManager, WaveSystem::IWaveManager& waveManager,
                           Engine::Scene& scene)
    : _timelineManager(timelineManager), _waveManager(waveManager), _scene(scene) {}

// The hub's lists outlive this object, so handlers still attached are removed here; after an
// earlier Dispose this does nothing.
LevelManager::~LevelManager() { Dispose(); }

void LevelManager::Initialize() {
    if (_subscribed) return;
    BusSystem::LevelLoad.Subscribe(this, &LevelManager::OnLevelLoad);
    BusSystem::LevelStart.Subscribe(this, &LevelManager::OnLevelStart);
    BusSystem::LevelLose.Subscribe(this, &LevelManager::OnLevelLose);
    BusSystem::LevelWin.Subscribe(this, &LevelManager::OnLevelWin);
    BusSystem::ReturnMenu.Subscribe(this, &LevelManager::OnReturnMenu);
    _subscribed = true;
}

void LevelManager::Dispose() {
    if (!_subscribed) return;
    BusSystem::LevelLoad.Unsubscribe(this, &LevelManager::OnLevelLoad);
    BusSystem::LevelStart.Unsubscribe(this, &LevelManager::OnLevelStart);
    BusSystem::LevelLose.Unsubscribe(this, &LevelManager::OnLevelLose);
    BusSystem::LevelWin.Unsubscribe(this, &LevelManager::OnLevelWin);
    BusSystem::ReturnMenu.Unsubscribe(this, &LevelManager::OnReturnMenu);
    _subscribed = false;
}

const std::vector<TimelineSystem::Timeline*>& LevelManager::Timelines() {
    // Rebuilt into a member because the hub carries the list as a span, whose storage must outlast
    // this call; the next load's rebuild may invalidate a span kept from this one.
    _timelines = AuthoredAges(_timelineManager);
    return _timelines;
}

void LevelManager::OnLevelLoad(int timelineIndex, int levelIndex) {
    if (_isLevelStarted) {
        // Leaving a running level counts as a loss by leaving; the nested load then finds it idle.
        _isLevelStarted = false;
        // The loss also reaches OnLevelLose below, which stops the waves while the old level is
        // still current.
        BusSystem::CallLevelLose(true);
        BusSystem::CallReturnMenu();
        BusSystem::CallLevelLoad(timelineIndex, levelIndex);
        return;
    }
    // A requested index past the authored lists loads the nearest level there is.
    const auto& timelines = Timelines();
    const auto place = NearestPlace(timelines, {timelineIndex, levelIndex});
    if (!place) {
        Engine::Log::Error(timelines.empty() ? std::string("LevelManager: there are no ages to load a level from.")
                                             : "LevelManager: the age nearest to age " + std::to_string(timelineIndex) +
                                                   " has no levels.");
        return;
    }
    if (*place != LevelPlace{timelineIndex, levelIndex})
        Engine::Log::Warning("LevelManager: there is no level " + std::to_string(levelIndex) + " of age " +
                             std::to_string(timelineIndex) + "; loading level " + std::to_string(place->levelIndex) +
                             " of age " + std::to_string(place->timelineIndex) + " instead.");
    Level* level = timelines[static_cast<std::size_t>(place->timelineIndex)]
                       ->Levels[static_cast<std::size_t>(place->levelIndex)]
                       .Get();
    // An empty entry in the age's list ends the load with the previous level, indices and scenery
    // untouched.
    if (!level) return;

    // Removal comes before OnCreate because reloading the same level overwrites its reference to
    // the old scenery, which would then stay in the scene.
    if (_currentLevel) _currentLevel->RemoveEnvironment();
    _currentLevel = level;
    _currentTimelineIndex = place->timelineIndex;
    _currentLevelIndex = place->levelIndex;
    // Handlers already find the new level and indices set here, but the scenery and its spawn
    // point follow only with OnCreate.
    BusSystem::CallSendCurrentLevelData(_currentLevel);
    BusSystem::CallSendTimelineData(timelines, place->timelineIndex);
    _currentLevel->OnCreate(_scene);
}

void LevelManager::OnLevelStart() {
    _isLevelStarted = true;
    // The waves receive their level before they are told to start.
    _waveManager.SetContext(_currentLevel);
    _waveManager.OnLevelStart();
}

void LevelManager::OnLevelLose(bool) {
    _isLevelStarted = false;
    _waveManager.OnLevelLose();
}

// A win leaves the level current and its scenery standing until the next load, which the cleared
// flag lets go straight through.
void LevelManager::OnLevelWin() { _isLevelStarted = false; }

void LevelManager::OnReturnMenu() { _isLevelStarted = false; }

} // namespace Game::LevelSystem
