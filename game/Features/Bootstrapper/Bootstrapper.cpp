#include "game/Features/Bootstrapper/Bootstrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/DevelopmentSystem/DebugConsoleWrapper.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"

namespace Game::Bootstrapper {

using Game::Main::BusSystem;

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
    if (auto* timelines = _timelineManager.Get()) timelines->FindReferences();
    Main::FillFromScene(scene, _reviewPrompt, "Bootstrapper", "_reviewPrompt");
}

void Bootstrapper::Awake() {
    DevelopmentSystem::DebugConsoleWrapper::Init(GetScene());
    GetTime().SetTargetFrameRate(60);
    GetScene().System<Engine::Tweening::TweenManager>().Init();
    if (!_localDB) {
        Engine::Log::Error("Bootstrapper: start-up stopped: _localDB is not set.");
        return;
    }
    _localDB->LoadGameData();
    DB::GameData& record = *_localDB->GameData();
    if (_trapManager) _trapManager->Initialize();
    if (_baseManager) _baseManager->Initialize();
    if (_energyManager && _trapManager) _energyManager->Initialize(*_trapManager);
    if (_coinSystemBehaviour) {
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
    if (DB::LocalDB* localDB = _localDB.Unchecked(); localDB && localDB->GameData()) localDB->SaveGameData();
    if (auto* timelines = _timelineManager.Unchecked()) timelines->Dispose();
    if (auto* energy = _energyManager.Unchecked()) energy->Dispose();
}

} // namespace Game::Bootstrapper
