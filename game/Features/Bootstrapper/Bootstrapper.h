#pragma once
#include "engine/core/Component.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Review/ReviewPrompt.h"
#include "game/Features/UI/Splash/SplashPanel.h"
#include "game/Features/UI/Src/UISystemBehaviour.h"

namespace Game::Bootstrapper {

/// The one place where the features are wired together: start-up initialises them in a fixed
/// order (which is the order in which they answer every later event), loads the player record and
/// the saved level; shut-down disposes them and saves the record.
class Bootstrapper final : public Engine::Component {
public:
    /// Development mode: the debug console and its cheats. Fixed when the game is built.
    static constexpr bool IsDevMode = LANE_DEV_MODE != 0;

    /// Fills the references from the first object of each type in the scene, inactive ones
    /// included, as the scene's author would; a missing one is reported by its field name.
    void FindReferences();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<LevelSystem::LevelSystemBehaviour> _levelSystemBehaviour;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    Engine::Ref<Features::TrapSystem::Src::TrapManager> _trapManager;
    Engine::Ref<Features::BaseSystem::Src::BaseManager> _baseManager;
    Engine::Ref<Features::EnergySystem::EnergyManager> _energyManager;
    Engine::Ref<UISystem::UISystemBehaviour> _uiSystemBehaviour;
    Engine::Ref<UI::SplashPanel> _splashPanel;
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    Engine::Ref<UISystem::ReviewPrompt> _reviewPrompt;
};

} // namespace Game::Bootstrapper
