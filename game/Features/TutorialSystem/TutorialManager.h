#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/ITutorialSteps.h"
#include "game/Features/TimelineSystem/IEvolveTutorial.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/UI/Tabs/ITabTutorial.h"
#include "game/Features/UI/Upgrade/IUpgradeTutorial.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Game::TutorialSystem {

/// The two tutorials of a new player. The first: press Play; in the first level use the in-level
/// card once energy suffices (the game stands still meanwhile); at the level's end press home;
/// open the upgrade tab; upgrade the base; upgrade the gear flow (each passed over when the gold
/// cannot pay for it). At each step every button but
/// the one to press is locked, a pulsing hand points at it and it is lifted above a dark mask;
/// completion is saved in the record. The evolve tutorial then points at the upgrade tab and the
/// evolve button the first time the player is back at the menu and can evolve. The other
/// features tell it when a step is reached or done.
class TutorialManager final : public Engine::Component,
                              public Features::EnergySystem::ITutorialSteps,
                              public UISystem::ITabTutorial,
                              public UISystem::IUpgradeTutorial,
                              public TimelineSystem::IEvolveTutorial {
public:
    /// Objects under a root of this name belong to the debug console, whose buttons stay free.
    static constexpr std::string_view kDebugConsoleRootName = "IngameDebugConsole";
    /// The names of the buttons the tutorial leads to; the first five must be in the scene.
    static constexpr std::array<std::string_view, 7> kButtonNames = {
        "UpgradeCard", "PlayButton", "CHomeButton", "UpgradeTab", "UpgradeBaseButton", "GearUpgradeButton", "EvolveAgeButton"};

    /// Fills the references to other features and hands the tutorial to those that move it on.
    void FindReferences();

    /// Also true while the tutorial cannot lead (a required button is missing): it stands aside.
    bool IsTutorialPlayed() const override { return _isTutorialPlayed || _broken; }
    bool IsEvolveTutorialPlayed() const override { return _isEvolveTutorialPlayed; }
    bool IsEvolveTutorialPlaying() const override { return _isEvolveTutorialPlaying; }

    void ShowUserInput(int userInputIndex, bool stopTime) override;
    void ContinuePlaying() override;
    void ContinueEvolveTutorial() override;
    void FinishEvolveTutorial() override;

    static void Describe(Engine::Serialization::TypeBuilder<TutorialManager>& type);

protected:
    void Start() override;
    /// Keeps each shown hand on its button, which may still be sliding in with its screen.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// The seven buttons, in the order of kButtonNames.
    enum ButtonIndex { kUpgradeCard, kPlay, kHome, kUpgradeTab, kUpgradeBase, kUpgradeGear, kEvolve, kButtonCount };
    struct CachedButton {
        Engine::Ref<Engine::UI::Button> button;
        bool interactable = false;
    };
    /// What a lift added to an object, so that the unlift removes exactly that.
    struct Lift {
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::Component> canvas;
        Engine::Ref<Engine::Component> raycaster;
    };

    /// Finds every button, the debug console's aside; answers whether the required ones are there.
    bool CacheButtons();
    Engine::Task Init(Engine::CancellationToken token);
    void OnLevelStart();
    void OnReturnMenu();
    void CompleteTutorial();
    void TryStartEvolveTutorial();
    void LockEveryButton();
    void RestoreButtonsInteractability();
    void SetInteractable(ButtonIndex which, bool interactable);
    /// Shows (or hides) a hand, standing on its button's centre.
    void ShowHand(Engine::Ref<Engine::GameObject>& hand, ButtonIndex over, bool shown);
    void PlaceHand(Engine::GameObject& hand, ButtonIndex over) const;
    void ShowObject(Engine::Ref<Engine::GameObject>& object, bool shown);
    Engine::GameObject* ButtonObject(ButtonIndex which) const;
    /// What step 4 lifts: the gear button's card, around the button.
    Engine::GameObject* GearCard() const;
    void AddCanvasCmp(Engine::GameObject* object);
    Engine::Task AddCanvasCmpAsync(Engine::Ref<Engine::GameObject> object, Engine::CancellationToken token);
    void RemoveCanvasCmp(Engine::GameObject* object);
    void ShowMask();
    void SaveRecord();
    CurrencySystem::CoinManager* Coins() const;

    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystem;
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<Engine::GameObject> _upgradeCardHandIcon;
    Engine::Ref<Engine::GameObject> _playButtonHandIcon;
    Engine::Ref<Engine::GameObject> _homeButtonHandIcon;
    Engine::Ref<Engine::GameObject> _upgradeTabHandIcon;
    Engine::Ref<Engine::GameObject> _upgradeBaseHandIcon;
    Engine::Ref<Engine::GameObject> _upgradeGearHandIcon;
    Engine::Ref<Engine::GameObject> _evolveButtonHand;
    Engine::Ref<Engine::GameObject> _tutorialMask;
    std::int32_t _currentUserInputIndex = 0;
    std::vector<CachedButton> _allButtons;
    std::array<Engine::Ref<Engine::UI::Button>, kButtonCount> _buttons;
    Engine::Ref<Engine::GameObject> _tutorialTextUpgradeCard;
    Engine::Ref<Engine::GameObject> _tutorialTextUpgradeBase;
    Engine::Ref<Engine::GameObject> _tutorialTextGear;

    bool _isTutorialPlayed = false;
    bool _isEvolveTutorialPlayed = false;
    bool _isEvolveTutorialPlaying = false;
    // Set when a required button is missing: the tutorial then leads nowhere and locks nothing.
    bool _broken = false;
    std::vector<Lift> _lifts;
    struct ShownHand {
        Engine::Ref<Engine::GameObject> hand;
        ButtonIndex over;
    };
    std::vector<ShownHand> _shownHands;
    Engine::CancellationSource _tasks;
};

} // namespace Game::TutorialSystem
