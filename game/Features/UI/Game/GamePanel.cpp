/*
 * Shows and hides the in-level panel in answer to bus events and opens the result panel when a
 * level ends. Initialize subscribes the handlers and Dispose removes the same six subscriptions.
 * OnLevelLoad stores the timeline index that OnLevelLose later reports, and a win may reset the
 * saved record's level before the results open.
 */
#include "game/Features/UI/Game/GamePanel.h"

#include "engine/core/GameObject.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UISystem {

using Main::BusSystem;

void GamePanel::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _localDB, "GamePanel", "_localDB");
    Main::FillFromScene(scene, _timelineManager, "GamePanel", "_timelineManager");
    Main::FillFromScene(scene, _coinsCollectedPanel, "GamePanel", "_coinsCollectedPanel");
    if (auto* headstart = _headstartPopup.Get()) headstart->FindReferences();
}

void GamePanel::Initialize(Features::TrapSystem::Src::TrapManager&) {
    // The subscriptions stay while the panel is hidden, because OnLevelStart has to reach an
    // inactive panel to show it again.
    BusSystem::LevelStart.Subscribe(this, &GamePanel::OnLevelStart);
    BusSystem::HomeOpen.Subscribe(this, &GamePanel::OnHomeOpen);
    BusSystem::LevelWin.Subscribe(this, &GamePanel::OnLevelWin);
    BusSystem::LevelLose.Subscribe(this, &GamePanel::OnLevelLose);
    BusSystem::ReturnMenu.Subscribe(this, &GamePanel::OnReturnMenu);
    BusSystem::LevelLoad.Subscribe(this, &GamePanel::OnLevelLoad);
    if (auto* label = _waveLabel.Get()) label->Initialize();
    if (auto* bar = _waveProgressBar.Get()) bar->Initialize();
    if (auto* headstart = _headstartPopup.Get()) headstart->Initialize();
    // Called directly, so the panel starts hidden without waiting for a HomeOpen event.
    OnHomeOpen();
}

void GamePanel::Dispose() {
    // Every subscription made in Initialize needs its counterpart here, or the bus would keep a
    // handler bound to this panel after its disposal.
    BusSystem::LevelStart.Unsubscribe(this, &GamePanel::OnLevelStart);
    BusSystem::HomeOpen.Unsubscribe(this, &GamePanel::OnHomeOpen);
    BusSystem::LevelWin.Unsubscribe(this, &GamePanel::OnLevelWin);
    BusSystem::LevelLose.Unsubscribe(this, &GamePanel::OnLevelLose);
    BusSystem::ReturnMenu.Unsubscribe(this, &GamePanel::OnReturnMenu);
    BusSystem::LevelLoad.Unsubscribe(this, &GamePanel::OnLevelLoad);
    if (auto* label = _waveLabel.Unchecked()) label->Dispose();
    if (auto* bar = _waveProgressBar.Unchecked()) bar->Dispose();
    if (auto* headstart = _headstartPopup.Unchecked()) headstart->Dispose();
}

void GamePanel::OnLevelStart() { SetActiveIfNeeded(GetGameObject(), true); }
void GamePanel::OnHomeOpen() { SetActiveIfNeeded(GetGameObject(), false); }
void GamePanel::OnReturnMenu() { SetActiveIfNeeded(GetGameObject(), false); }

void GamePanel::OnLevelWin() {
    DB::LocalDB* localDB = _localDB.Get();
    DB::GameData* record = localDB ? localDB->GameData().get() : nullptr;
    const auto* timelines = _timelineManager.Get();
    // If the record or the timelines are missing, only the wrap is skipped; the result panel still
    // opens. In an age of 5 levels a CurrentLevel of 5 becomes 0, while 4 is left alone.
    if (record && timelines) {
        const auto& ages = timelines->Timelines();
        // A negative timeline turns into a huge unsigned value here and so fails the range check
        // below.
        const auto age = static_cast<std::size_t>(record->CurrentTimeline);
        // Past the age's last level its levels start over; saved with the record's next save.
        if (age < ages.size() && ages[age] && record->CurrentLevel == static_cast<int>(ages[age]->Levels.size()))
            record->CurrentLevel = 0;
    }
    if (auto* panel = _coinsCollectedPanel.Get()) panel->Open(true);
}

void GamePanel::OnLevelLose(bool isLoseFromManualLeaveGame) {
    // The report comes before the early return so that leaving counts as well. The index is raised
    // by one: 2 is reported as 3.
    CorvaneSDK::TrapAnalytics::LevelFail(_currentTimelineIndex + 1);
    if (isLoseFromManualLeaveGame) return;
    if (auto* panel = _coinsCollectedPanel.Get()) panel->Open(false);
}

void GamePanel::OnLevelLoad(int timelineIndex, int) { _currentTimelineIndex = timelineIndex; }

void GamePanel::Describe(Engine::Serialization::TypeBuilder<GamePanel>& type) {
    // Only these three references are serialized; FindReferences fills the other three from the
    // scene.
    type.Field("_waveLabel", &GamePanel::_waveLabel);
    type.Field("_waveProgressBar", &GamePanel::_waveProgressBar);
    type.Field("_headstartPopup", &GamePanel::_headstartPopup);
}

} // namespace Game::UISystem
