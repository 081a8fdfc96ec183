/*
 * Starts the game's features and shuts them down again. FindReferences fills the scene references
 * on which Awake relies; Awake loads the player record, corrects its saved place, passes it to the
 * features that need it and, once they are set up, announces the level it names. Only the database
 * is required: any other feature that is absent is passed over. OnDestroy disposes the features
 * and saves the record between those disposals.
 */
#include "game/Features/Bootstrapper/Bootstrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/DevelopmentSystem/DebugConsoleWrapper.h"
#include "game/Features/LevelSystem/LevelPlace.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"

#include <string>

namespace Game::Bootstrapper {

using Game::Main::BusSystem;

namespace {

// A saved age or level the authored lists no longer reach (content removed, a hand-edited file) is
// corrected in the record itself, before any feature reads it: warned about once, and saved so.
void BringSavedLevelIntoRange(DB::GameData& record, const TimelineSystem::TimelineManager& ages) {
    const LevelSystem::LevelPlace saved{record.CurrentTimeline, record.CurrentLevel};
    const auto nearest = LevelSystem::NearestPlace(LevelSystem::AuthoredAges(ages), saved);
    // With no nearest place to offer, or a saved place that already exists, the record is left as
    // it is and nothing is logged.
    if (!nearest || *nearest == saved) return;
    Engine::Log::Warning("The saved level " + std::to_string(saved.levelIndex) + " of age " +
                         std::to_string(saved.timelineIndex) + " does not exist; the record now holds level " +
                         std::to_string(nearest->levelIndex) + " of age " + std::to_string(nearest->timelineIndex) + ".");
    record.CurrentTimeline = nearest->timelineIndex;
    record.CurrentLevel = nearest->levelIndex;
}

} // namespace

void Bootstrapper::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _localDB, "Bootstrapper", "_localDB");
    Main::FillFromScene(scene, _levelSystemBehaviour, "Bootstrapper", "_levelSystemBehaviour");
    Main::FillFromScene(scene, _coinSystemBehaviour, "Bootstrapper", "_coinSystemBehaviour");
    Main::FillFromScene(scene, _trapManager, "Bootstrapper", "_trapManager");
    Main::FillFromScene(scene, _baseManager, "Bootstrapper", "_baseManager");
    Main::FillFromScene(scene, _energyManager, "Bootstrapper", "_energyManager");
    Main::FillFromScene(scene, _uiSystemBehaviour, "Bootstrapper", "_uiSystemBehaviour");
    Main::FillFromScene(scene, _splashPanel, "Bootstrapper", "_splashPanel");
    Main::FillFromScene(scene, _timelineManager, "Bootstrapper", "_timelineManager");
    // The timeline manager has references of its own, which can be filled only once it has been
    // found itself.
    if (auto* timelines = _timelineManager.Get()) timelines->FindReferences();
    Main::FillFromScene(scene, _reviewPrompt, "Bootstrapper", "_reviewPrompt");
}

void Bootstrapper::Awake() {
    DevelopmentSystem::DebugConsoleWrapper::Init(GetScene());
    GetTime().SetTargetFrameRate(60);
    GetScene().System<Engine::Tweening::TweenManager>().Init();
    // Everything below works on the record, so without a database no feature is initialised, no
    // level is announced and the splash panel is not dismissed here.
    if (!_localDB) {
        Engine::Log::Error("Bootstrapper: start-up stopped: _localDB is not set.");
        return;
    }
    _localDB->LoadGameData();
    // Taken by reference after loading: the correction below, the coin system and the level
    // announcement all use this one object.
    DB::GameData& record = *_localDB->GameData();
    if (const auto* ages = _levelSystemBehaviour ? _levelSystemBehaviour->GetTimelineManager() : nullptr)
        BringSavedLevelIntoRange(record, *ages);
    if (_trapManager) _trapManager->Initialize();
    if (_baseManager) _baseManager->Initialize();
    // The energy manager works with the trap manager, so it comes after it and is left out when
    // there is none.
    if (_energyManager && _trapManager) _energyManager->Initialize(*_trapManager);
    if (_coinSystemBehaviour) {
        // The record is handed over before Construct, so it is already there when the coin system
        // sets itself up. The saver given to the coin manager holds its own reference to the
        // database and answers false if that is empty.
        _coinSystemBehaviour->SetContext(&record);
        _coinSystemBehaviour->Construct();
        // Purchases save the gold they cost with what they bought.
        if (auto* coins = _coinSystemBehaviour->GetCoinManager())
            coins->SetRecordSaver([localDB = _localDB] { return localDB && localDB->SaveGameData(); });
    }
    if (_uiSystemBehaviour) _uiSystemBehaviour->Construct();
    if (_levelSystemBehaviour) _levelSystemBehaviour->Construct();
    if (_timelineManager) _timelineManager->Initialize(_localDB->GameData());
    // Waits for the publisher services on its own; start-up goes on at once.
    if (_reviewPrompt) _reviewPrompt->Initialize();
    // This must follow the set-up above: BaseManager, for one, subscribes to the event in
    // Initialize and would miss an earlier call. The indices are read from the record after its
    // correction.
    BusSystem::CallLevelLoad(record.CurrentTimeline, record.CurrentLevel);
    if (_splashPanel) _splashPanel->DisableSplash();
    BusSystem::CallAppLoadComplete();
}

void Bootstrapper::OnDestroy() {
    DevelopmentSystem::DebugConsoleWrapper::Leave(GetScene());
    // The features may be torn down in the same pass; their memory lasts until the pass ends.
    if (auto* traps = _trapManager.Unchecked()) traps->Dispose();
    if (auto* base = _baseManager.Unchecked()) base->Dispose();
    if (auto* ui = _uiSystemBehaviour.Unchecked()) ui->Dispose();
    if (auto* levelSystem = _levelSystemBehaviour.Unchecked()) levelSystem->Dispose();
    // A change that the four disposals above make to the record is still in time for this save;
    // one made by the two below would come too late. Without a loaded record there is nothing to
    // write.
    if (DB::LocalDB* localDB = _localDB.Unchecked(); localDB && localDB->GameData()) localDB->SaveGameData();
    if (auto* timelines = _timelineManager.Unchecked()) timelines->Dispose();
    if (auto* energy = _energyManager.Unchecked()) energy->Dispose();
}

} // namespace Game::Bootstrapper
