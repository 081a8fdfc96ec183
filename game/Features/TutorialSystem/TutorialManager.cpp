/*
 * Runs both tutorials as a small state machine driven from outside: ShowUserInput enters a step
 * and stores its index, and ContinuePlaying reads that index to clean the step up and enter the
 * next. Start records the buttons and their states before Init, which waits for the saved record,
 * locks anything. A step combines a button state, a hand and, for most steps, a lift with the
 * shared mask. Completing the first tutorial saves the record, restores the buttons and may lead
 * straight into the evolve tutorial, which has its own flags instead of an index.
 */
#include "game/Features/TutorialSystem/TutorialManager.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"
#include "game/Features/UI/Results/LevelLosePanel.h"
#include "game/Features/UI/Splash/SplashPanel.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/Upgrade/BaseCard.h"
#include "game/Features/UI/Upgrade/EnergyCard.h"
#include "game/Features/UI/Upgrade/Src/UpgradeCard.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

#include <algorithm>
#include <string>

namespace Game::TutorialSystem {

using Main::BusSystem;

namespace {
constexpr int kLiftedSortingOrder = 1000;
constexpr float kMaskAlpha = 0.9f;

/// Hands the tutorial to every `User` of the scene, inactive ones included, as the seam `Seam`.
template <class User, class Seam>
void Connect(Engine::Scene& scene, Seam* tutorial) {
    // The seam interface is unrelated to Component, so this is a cross-cast: it works because the
    // object behind the pointer derives from both, and would give null for one that does not.
    for (User* user : scene.FindObjectsOfType<User>(true))
        user->SetTutorialManager(Engine::Serialization::InterfaceRef<Seam>(dynamic_cast<Engine::Component*>(tutorial)));
}
/// Whether the gold pays for the next level on the scene's `Card`.
template <class Card>
bool CanBuyOn(const Engine::Scene& scene, CurrencySystem::CoinManager* coins) {
    // A missing card, adapter or coin manager counts as "cannot buy", which makes the caller pass
    // the step over instead of waiting on it.
    const Card* card = scene.FindObjectOfType<Card>(true);
    auto* adapter = card ? card->Adapter() : nullptr;
    if (!adapter || !coins) return false;
    const int price = UpgradeSystem::UpgradeManager::GetPrice(*adapter);
    // A negative price is refused before the gold is asked, and a maxed level is refused however
    // much gold there is.
    return price >= 0 && !UpgradeSystem::UpgradeManager::IsLevelMaxed(*adapter) && coins->CanAffordGoldCoin(price);
}
} // namespace

// The receivers are found by type, inactive ones included, so screens that are still closed get
// the tutorial too. Each is given only the interface it needs; a new feature that moves the
// tutorial on needs its own line here.
void TutorialManager::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _coinSystem, "TutorialManager", "_coinSystem");
    Main::FillFromScene(scene, _timelineManager, "TutorialManager", "_timelineManager");
    Main::FillFromScene(scene, _localDB, "TutorialManager", "_localDB");
    Connect<Features::EnergySystem::EnergyManager, Features::EnergySystem::ITutorialSteps>(scene, this);
    Connect<UISystem::CoinsCollectedPanel, Features::EnergySystem::ITutorialSteps>(scene, this);
    Connect<UISystem::LevelLosePanel, Features::EnergySystem::ITutorialSteps>(scene, this);
    Connect<UISystem::TabNavigatorPanel, UISystem::ITabTutorial>(scene, this);
    Connect<TimelineSystem::TimelineManager, TimelineSystem::IEvolveTutorial>(scene, this);
    Connect<UISystem::BaseCard, UISystem::IUpgradeTutorial>(scene, this);
    Connect<UISystem::EnergyCard, UISystem::IUpgradeTutorial>(scene, this);
    Connect<Features::UI::Upgrade::Src::UpgradeCard, UISystem::IUpgradeTutorial>(scene, this);
}

void TutorialManager::Start() {
    BusSystem::LevelStart.Subscribe(this, &TutorialManager::OnLevelStart);
    BusSystem::ReturnMenu.Subscribe(this, &TutorialManager::OnReturnMenu);
    // Must come before Init: the states recorded here are the ones restored later, so recording
    // them after a lock would leave the buttons locked for good. Init also reads _broken.
    _broken = !CacheButtons();
    Init(_tasks.Token());
}

void TutorialManager::OnDestroy() {
    BusSystem::LevelStart.Unsubscribe(this, &TutorialManager::OnLevelStart);
    BusSystem::ReturnMenu.Unsubscribe(this, &TutorialManager::OnReturnMenu);
    // Ends the pending waits of Init and AddCanvasCmpAsync, whose coroutines use this object.
    _tasks.Cancel();
}

bool TutorialManager::CacheButtons() {
    // Starting from empty lists keeps a second call from recording buttons twice.
    _allButtons.clear();
    _buttons = {};
    for (Engine::UI::Button* button : GetScene().FindObjectsOfType<Engine::UI::Button>(true)) {
        Engine::GameObject& object = button->GetGameObject();
        const Engine::Transform* root = object.GetTransform().Root();
        if (object.Name() == kDebugConsoleRootName || (root && root->GetGameObject().Name() == kDebugConsoleRootName))
            continue;
        // Recorded for every button outside the console, not just the named ones, because a lock
        // covers them all.
        _allButtons.push_back({Engine::Ref<Engine::UI::Button>(*button), button->Interactable()});
        // When several buttons share a name, the last one found is used.
        for (std::size_t i = 0; i < kButtonNames.size(); ++i)
            if (object.Name() == kButtonNames[i]) _buttons[i] = Engine::Ref<Engine::UI::Button>(*button);
    }
    std::string missing;
    // Runs from kUpgradeCard to kUpgradeBase, indices 0 to 4. The gear and evolve buttons may be
    // absent: the helpers then skip them, as they do with any empty reference.
    for (std::size_t i = 0; i <= kUpgradeBase; ++i)
        if (!_buttons[i]) missing += (missing.empty() ? "" : ", ") + std::string(kButtonNames[i]);
    if (missing.empty()) return true;
    Engine::Log::Error("Button names have been changed, please fix it properly for tutorial manager to work nice (missing: " +
                       missing + ").");
    return false;
}

Engine::Task TutorialManager::Init(Engine::CancellationToken token) {
    // Tolerates a database reference that is filled late, as well as a record that is still
    // loading.
    co_await GetTasks().WaitUntil([this] { return _localDB && _localDB->GameData(); }, token);
    // The tutorial begins once the game shows: nothing is lifted over the splash.
    co_await GetTasks().WaitUntil([this] { return !GetScene().FindObjectOfType<UI::SplashPanel>(); }, token);
    const DB::GameData& record = *_localDB->GameData();
    _isTutorialPlayed = record.TutorialPlayed;
    _isEvolveTutorialPlayed = record.EvolveTutorialPlayed;
    // Tested before _broken, so a player who has finished gets free clicks even when a button is
    // missing.
    if (_isTutorialPlayed) {
        BusSystem::CallAllowAnyClicks();
        co_return;
    }
    if (_broken) co_return; // leads nowhere: nothing is locked
    BusSystem::CallOnlyAllowPreScriptedClicks();
    LockEveryButton();
    ShowHand(_playButtonHandIcon, kPlay, true);
    SetInteractable(kPlay, true);
    AddCanvasCmp(ButtonObject(kPlay));
}

// Runs at every level start until the first tutorial is complete. Only the hand and the lift go;
// the button locks from Init stay in force until a later step or the completion changes them.
void TutorialManager::OnLevelStart() {
    if (_isTutorialPlayed || _broken) return;
    ShowHand(_playButtonHandIcon, kPlay, false);
    RemoveCanvasCmp(ButtonObject(kPlay));
}

void TutorialManager::ShowUserInput(int userInputIndex, bool stopTime) {
    if (_broken) return;
    if (stopTime) GetTime().SetTimeScale(0.0f);
    // Stored before the switch, because a step that is passed over calls this method again and
    // must leave its own, later index behind.
    _currentUserInputIndex = userInputIndex;
    // Clears what the previous step had opened, so each case has to enable just its own button.
    LockEveryButton();
    switch (userInputIndex) {
    case 0:
        SetInteractable(kUpgradeCard, true);
        ShowHand(_upgradeCardHandIcon, kUpgradeCard, true);
        AddCanvasCmp(ButtonObject(kUpgradeCard));
        ShowObject(_tutorialTextUpgradeCard, true);
        break;
    case 1:
        // The one step without a lift, so it brings up no mask.
        SetInteractable(kHome, true);
        ShowHand(_homeButtonHandIcon, kHome, true);
        break;
    case 2:
        SetInteractable(kUpgradeTab, true);
        ShowHand(_upgradeTabHandIcon, kUpgradeTab, true);
        AddCanvasCmp(ButtonObject(kUpgradeTab));
        break;
    case 3:
        // A purchase the gold cannot pay is passed over: no player is locked in front of it.
        if (!CanBuyOn<UISystem::BaseCard>(GetScene(), Coins())) {
            // With gold for the gear but not for the base, step 3 stores index 3, calls step 4,
            // and leaves index 4 with the gear button open; the next ContinuePlaying then cleans
            // up step 4. Time is left as it is.
            ShowUserInput(4, false);
            return;
        }
        SetInteractable(kUpgradeBase, true);
        ShowHand(_upgradeBaseHandIcon, kUpgradeBase, true);
        AddCanvasCmp(ButtonObject(kUpgradeBase));
        ShowObject(_tutorialTextUpgradeBase, true);
        break;
    case 4:
        if (!CanBuyOn<UISystem::EnergyCard>(GetScene(), Coins())) {
            // With nothing left to buy the tutorial counts as played, and the evolve tutorial may
            // start inside this call.
            CompleteTutorial();
            return;
        }
        SetInteractable(kUpgradeGear, true);
        ShowHand(_upgradeGearHandIcon, kUpgradeGear, true);
        AddCanvasCmp(GearCard());
        ShowObject(_tutorialTextGear, true);
        break;
    default:
        break;
    }
}

void TutorialManager::ContinuePlaying() {
    if (_broken) return;
    // Undoes the stop of any step, whether or not that step had asked for it.
    GetTime().SetTimeScale(1.0f);
    // The index is read once here. The ShowUserInput calls below change it, yet the running case
    // still finishes the cleanup of the step it began with.
    switch (_currentUserInputIndex) {
    case 0:
        // No next step: the level plays on with the buttons as step 0 left them.
        ShowHand(_upgradeCardHandIcon, kUpgradeCard, false);
        ShowObject(_tutorialTextUpgradeCard, false);
        RemoveCanvasCmp(ButtonObject(kUpgradeCard));
        break;
    case 1:
        ShowHand(_homeButtonHandIcon, kHome, false);
        // The next step's lift shows the mask a frame later, so the removal below, which hides the
        // mask at once, does not cancel it.
        ShowUserInput(2, false);
        RemoveCanvasCmp(ButtonObject(kHome));
        break;
    case 2:
        ShowHand(_upgradeTabHandIcon, kUpgradeTab, false);
        ShowUserInput(3, false);
        RemoveCanvasCmp(ButtonObject(kUpgradeTab));
        break;
    case 3:
        ShowHand(_upgradeBaseHandIcon, kUpgradeBase, false);
        // May complete the whole tutorial when the gear is too dear; the lines after it still
        // clear step 3.
        ShowUserInput(4, false);
        RemoveCanvasCmp(ButtonObject(kUpgradeBase));
        ShowObject(_tutorialTextUpgradeBase, false);
        break;
    case 4:
        ShowObject(_tutorialTextGear, false);
        ShowHand(_upgradeGearHandIcon, kUpgradeGear, false);
        RemoveCanvasCmp(GearCard());
        CompleteTutorial();
        break;
    default:
        break;
    }
}

// Reached from the end of step 4 or from passing it over.
void TutorialManager::CompleteTutorial() {
    _isTutorialPlayed = true;
    if (_localDB && _localDB->GameData()) _localDB->GameData()->TutorialPlayed = true;
    SaveRecord();
    BusSystem::CallAllowAnyClicks();
    // Before the evolve tutorial starts, since the recorded states would otherwise overwrite the
    // ones it sets.
    RestoreButtonsInteractability();
    // The evolve tutorial waited for this one. The first ends on the upgrade screen, so the
    // evolve tutorial points at the evolve button at once, as the upgrade tab's press would.
    TryStartEvolveTutorial();
    // Does nothing unless the call above has started the evolve tutorial. If it has, the upgrade
    // tab's lift is taken back in the same frame, before its delayed setup runs.
    ContinueEvolveTutorial();
}

void TutorialManager::OnReturnMenu() {
    // One tutorial at a time: the evolve tutorial waits until the first is complete.
    if (!_isTutorialPlayed) return;
    TryStartEvolveTutorial();
}

void TutorialManager::TryStartEvolveTutorial() {
    const DB::GameData* record = _localDB ? _localDB->GameData().get() : nullptr;
    // Safe to call repeatedly: a tutorial that is running or done is not started again.
    if (!record || _isEvolveTutorialPlaying || _isEvolveTutorialPlayed || record->EvolveTutorialPlayed) return;
    CurrencySystem::CoinManager* coins = Coins();
    const int price = _timelineManager ? _timelineManager->UpgradeToNextPrice() : 0;
    // A free skip stands in for the gold; without it the price of the next timeline upgrade must
    // be affordable.
    if (!record->FreeSkip && !(coins && coins->CanAffordGoldCoin(price))) return;
    _isEvolveTutorialPlaying = true;
    ShowHand(_upgradeTabHandIcon, kUpgradeTab, true);
    // Unlike the first tutorial, this one locks no other buttons.
    SetInteractable(kUpgradeTab, true);
    AddCanvasCmp(ButtonObject(kUpgradeTab));
}

void TutorialManager::ContinueEvolveTutorial() {
    // The tab's press arrives here outside the tutorial too, and is then ignored.
    if (!_isEvolveTutorialPlaying) return;
    ShowHand(_upgradeTabHandIcon, kUpgradeTab, false);
    SetInteractable(kUpgradeTab, false);
    RemoveCanvasCmp(ButtonObject(kUpgradeTab));
    ShowHand(_evolveButtonHand, kEvolve, true);
    SetInteractable(kEvolve, true);
    AddCanvasCmp(ButtonObject(kEvolve));
}

void TutorialManager::FinishEvolveTutorial() {
    if (!_isEvolveTutorialPlaying) return;
    if (_localDB && _localDB->GameData()) _localDB->GameData()->EvolveTutorialPlayed = true;
    _isEvolveTutorialPlayed = true;
    _isEvolveTutorialPlaying = false;
    ShowHand(_evolveButtonHand, kEvolve, false);
    RemoveCanvasCmp(ButtonObject(kEvolve));
    SaveRecord();
    BusSystem::CallAllowAnyClicks();
    RestoreButtonsInteractability();
}

CurrencySystem::CoinManager* TutorialManager::Coins() const {
    return _coinSystem ? _coinSystem->GetCoinManager() : nullptr;
}

void TutorialManager::SaveRecord() {
    if (auto* db = _localDB.Get()) db->SaveGameData();
}

void TutorialManager::LockEveryButton() {
    for (CachedButton& cached : _allButtons)
        if (auto* button = cached.button.Get()) button->SetInteractable(false);
}

// Puts back the states recorded at Start, not those just before the lock.
void TutorialManager::RestoreButtonsInteractability() {
    for (CachedButton& cached : _allButtons)
        if (auto* button = cached.button.Get()) button->SetInteractable(cached.interactable);
}

void TutorialManager::SetInteractable(ButtonIndex which, bool interactable) {
    if (auto* button = _buttons[which].Get()) button->SetInteractable(interactable);
}

Engine::GameObject* TutorialManager::ButtonObject(ButtonIndex which) const {
    auto* button = _buttons[which].Get();
    return button ? &button->GetGameObject() : nullptr;
}

// Falls back to the button itself when it has no parent.
Engine::GameObject* TutorialManager::GearCard() const {
    Engine::GameObject* button = ButtonObject(kUpgradeGear);
    Engine::Transform* card = button ? button->GetTransform().Parent() : nullptr;
    return card ? &card->GetGameObject() : button;
}

void TutorialManager::ShowObject(Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* target = object.Get()) UISystem::SetActiveIfNeeded(*target, shown);
}

void TutorialManager::ShowHand(Engine::Ref<Engine::GameObject>& hand, ButtonIndex over, bool shown) {
    Engine::GameObject* object = hand.Get();
    if (!object) return;
    // Dropping any earlier entry first keeps a hand in the list at most once, even when it is
    // shown twice or over another button.
    std::erase_if(_shownHands, [object](const ShownHand& shownHand) { return shownHand.hand.Get() == object; });
    if (shown) {
        // Placed before it is activated, so it does not appear at its old spot.
        PlaceHand(*object, over);
        _shownHands.push_back({hand, over});
    }
    UISystem::SetActiveIfNeeded(*object, shown);
}

void TutorialManager::LateUpdate() {
    for (const ShownHand& shownHand : _shownHands)
        if (Engine::GameObject* hand = shownHand.hand.Get()) PlaceHand(*hand, shownHand.over);
}

void TutorialManager::PlaceHand(Engine::GameObject& hand, ButtonIndex over) const {
    Engine::GameObject* target = ButtonObject(over);
    auto* handRect = hand.GetComponent<Engine::UI::RectTransform>();
    auto* targetRect = target ? target->GetComponent<Engine::UI::RectTransform>() : nullptr;
    Engine::UI::RectTransform* parent = handRect ? handRect->ParentRect() : nullptr;
    if (!handRect || !targetRect || !parent) return;
    // The fingertip (the hand's pivot) on the button's centre; the hand is anchored at the
    // middle of its canvas, which stands where the button's does.
    const glm::vec3 local = parent->GetTransform().InverseTransformPoint(targetRect->WorldCenter());
    // The local point is measured from the parent's origin, the anchored position from its middle.
    // A button at (540, 300) in a parent centred on (540, 960) gives (0, -660).
    handRect->SetAnchoredPosition(glm::vec2(local) - parent->GetRect().Center());
}

void TutorialManager::AddCanvasCmp(Engine::GameObject* object) {
    if (!object) return;
    // Lifting twice is harmless: the first lift stands.
    if (std::none_of(_lifts.begin(), _lifts.end(), [object](const Lift& lift) { return lift.object.Get() == object; })) {
        Lift lift{Engine::Ref<Engine::GameObject>(*object), {}, {}};
        // An object with a canvas of its own leaves lift.canvas empty, so its sorting is not
        // touched and the unlift does not destroy it.
        if (!object->GetComponent<Engine::UI::Canvas>()) lift.canvas = Engine::Ref<Engine::Component>(object->AddComponent<Engine::UI::Canvas>());
        _lifts.push_back(lift);
    }
    AddCanvasCmpAsync(Engine::Ref<Engine::GameObject>(*object), _tasks.Token());
}

Engine::Task TutorialManager::AddCanvasCmpAsync(Engine::Ref<Engine::GameObject> object, Engine::CancellationToken token) {
    co_await GetTasks().NextFrame(token);
    // Looked up only after the wait, because _lifts may have grown or shrunk in that frame and an
    // iterator taken earlier could dangle.
    const auto lift = std::find_if(_lifts.begin(), _lifts.end(), [&object](const Lift& l) { return l.object == object; });
    if (lift == _lifts.end() || !object) co_return; // unlifted meanwhile
    if (auto* canvas = dynamic_cast<Engine::UI::Canvas*>(lift->canvas.Get())) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kLiftedSortingOrder);
    }
    if (!object->GetComponent<Engine::UI::GraphicRaycaster>())
        lift->raycaster = Engine::Ref<Engine::Component>(object->AddComponent<Engine::UI::GraphicRaycaster>());
    ShowMask();
}

void TutorialManager::ShowMask() {
    Engine::GameObject* mask = _tutorialMask.Get();
    if (!mask) return;
    mask->SetActive(true);
    if (auto* group = mask->GetComponent<Engine::UI::CanvasGroup>()) {
        // Stops a fade still running from the previous step, which would write to the same group.
        GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(*group);
        // Unscaled, because step 0 can stop time. The mask is at full strength after 0.15 + 0.25 =
        // 0.4 seconds.
        Engine::UI::Tweens::Fade(*group, kMaskAlpha, 0.25f).From(0.0f).SetDelay(0.15f).SetUnscaledTime();
    }
}

// An object that is null or was never lifted removes nothing, but the mask is hidden all the same.
// If the unlift comes before the delayed setup, the ray caster reference is still empty and is
// skipped.
void TutorialManager::RemoveCanvasCmp(Engine::GameObject* object) {
    const auto lift = std::find_if(_lifts.begin(), _lifts.end(), [object](const Lift& l) { return object && l.object.Get() == object; });
    if (lift != _lifts.end()) {
        // Exactly what the lift added, the ray caster before the canvas.
        if (auto* raycaster = lift->raycaster.Get()) GetScene().Destroy(*raycaster);
        if (auto* canvas = lift->canvas.Get()) GetScene().Destroy(*canvas);
        _lifts.erase(lift);
    }
    if (auto* mask = _tutorialMask.Get()) mask->SetActive(false);
}

// Only the hands, the mask and the texts are authored; the references to other features come from
// FindReferences and the buttons from CacheButtons.
void TutorialManager::Describe(Engine::Serialization::TypeBuilder<TutorialManager>& type) {
    type.Field("_upgradeCardHandIcon", &TutorialManager::_upgradeCardHandIcon);
    type.Field("_playButtonHandIcon", &TutorialManager::_playButtonHandIcon);
    type.Field("_homeButtonHandIcon", &TutorialManager::_homeButtonHandIcon);
    type.Field("_upgradeTabHandIcon", &TutorialManager::_upgradeTabHandIcon);
    type.Field("_upgradeBaseHandIcon", &TutorialManager::_upgradeBaseHandIcon);
    type.Field("_upgradeGearHandIcon", &TutorialManager::_upgradeGearHandIcon);
    type.Field("_evolveButtonHand", &TutorialManager::_evolveButtonHand);
    type.Field("_tutorialMask", &TutorialManager::_tutorialMask);
    type.Field("_tutorialTextUpgradeCard", &TutorialManager::_tutorialTextUpgradeCard);
    type.Field("_tutorialTextUpgradeBase", &TutorialManager::_tutorialTextUpgradeBase);
    type.Field("_tutorialTextGear", &TutorialManager::_tutorialTextGear);
}

} // namespace Game::TutorialSystem
