#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/UI/Game/WaveLabel.h"
#include "game/Features/UI/Game/WaveProgressBar.h"
#include "game/Features/UI/Headstart/HeadstartPopup.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"

#include <cstdint>

namespace Game::Features::TrapSystem::Src {
class TrapManager;
}

namespace Game::UISystem {

/// The in-level panel: shown while a level runs, hidden on the menus, with the head-start offer
/// in it. It opens the result panel as a level ends (a win after the last level of an age starts
/// the age's levels over; a loss by leaving opens none, its leaver goes on) and reports every
/// loss, a leave included, with the age's number.
class GamePanel final : public Engine::Component {
public:
    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();

    /// Subscribes the panel, initialises the panels inside it and hides it for the menus.
    void Initialize(Features::TrapSystem::Src::TrapManager& trapManager);
    void Dispose();

    static void Describe(Engine::Serialization::TypeBuilder<GamePanel>& type);

private:
    void OnLevelStart();
    void OnHomeOpen();
    void OnLevelWin();
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnReturnMenu();
    void OnLevelLoad(int timelineIndex, int levelIndex);

    Engine::Ref<WaveLabel> _waveLabel;
    Engine::Ref<WaveProgressBar> _waveProgressBar;
    Engine::Ref<HeadstartPopup> _headstartPopup;
    Engine::Ref<CoinsCollectedPanel> _coinsCollectedPanel;
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    std::int32_t _currentTimelineIndex = 0;
};

} // namespace Game::UISystem
