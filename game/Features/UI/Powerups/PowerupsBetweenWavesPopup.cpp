/*
 * Runs the powerup offers from the show event to the pick. The event starts a cancellable delay,
 * after which the cards are filled from the selector and the popup is scaled up. The cards answer
 * through their own events: a purchase is recorded in the selector and closes the popup, while a
 * refusal just changes the message. Initialize and Dispose pair up all the subscriptions, and a
 * new or lost level also reaches the popup through the bus.
 */
#include "game/Features/UI/Powerups/PowerupsBetweenWavesPopup.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Animations/PopupAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UISystem {

using Main::BusSystem;
using PowerupSystem::PowerupPurchase;

void PowerupsBetweenWavesPopup::Awake() {
    // A missing image is just reported here; opening and closing check for it again and then
    // switch the popup without animation.
    if (!_backgroundImage) Engine::Log::Error("Background Image cannot be null.");
}

void PowerupsBetweenWavesPopup::Initialize() {
    // The flag keeps a second call from subscribing each handler twice, and lets Dispose run both
    // by itself and again from OnDestroy.
    if (_initialized) return;
    _initialized = true;
    BusSystem::ShowPowerupsBetweenWavesPopup.Subscribe(this, &PowerupsBetweenWavesPopup::OnUpgradeBetweenWavesPopup);
    BusSystem::LevelLoad.Subscribe(this, &PowerupsBetweenWavesPopup::OnLevelLoad);
    BusSystem::LevelLose.Subscribe(this, &PowerupsBetweenWavesPopup::OnLevelLose);
    for (const auto& entry : _powerupCards)
        if (auto* card = entry.Get()) {
            card->OnPowerup.Subscribe(this, &PowerupsBetweenWavesPopup::OnPowerup);
            card->OnPurchaseRefused.Subscribe(this, &PowerupsBetweenWavesPopup::OnPurchaseRefused);
        }
}

void PowerupsBetweenWavesPopup::Dispose() {
    if (!_initialized) return;
    _initialized = false;
    BusSystem::ShowPowerupsBetweenWavesPopup.Unsubscribe(this, &PowerupsBetweenWavesPopup::OnUpgradeBetweenWavesPopup);
    BusSystem::LevelLoad.Unsubscribe(this, &PowerupsBetweenWavesPopup::OnLevelLoad);
    BusSystem::LevelLose.Unsubscribe(this, &PowerupsBetweenWavesPopup::OnLevelLose);
    // The cards may be torn down in the same pass; their memory lasts until the pass ends.
    for (const auto& entry : _powerupCards)
        if (auto* card = entry.Unchecked()) {
            card->OnPowerup.Unsubscribe(this, &PowerupsBetweenWavesPopup::OnPowerup);
            card->OnPurchaseRefused.Unsubscribe(this, &PowerupsBetweenWavesPopup::OnPurchaseRefused);
        }
}

void PowerupsBetweenWavesPopup::OnDestroy() {
    if (_cts) _cts->Cancel();
    Dispose();
}

void PowerupsBetweenWavesPopup::OnUpgradeBetweenWavesPopup() {
    // A replaced opening is stopped first, so two show events never open the popup twice.
    if (_cts) _cts->Cancel();
    // A new source gives this opening a token that the cancel above does not touch.
    _cts.emplace();
    OpenAfterDelay(_cts->Token());
}

Engine::Task PowerupsBetweenWavesPopup::OpenAfterDelay(Engine::CancellationToken token) {
    co_await GetTasks().Delay(kOpeningDelay, token);
    // A popup already on screen keeps its current offers and message.
    if (GetGameObject().ActiveSelf()) co_return;
    FillCards();
    // Clears a refusal left over from an earlier opening.
    ShowMessage("");
    GetGameObject().SetActive(true);
    if (_popup && _backgroundImage)
        PopupAnimationUtility::BouncyScaleUp(*_popup, *_backgroundImage, nullptr, true, kBackgroundAlpha);
}

void PowerupsBetweenWavesPopup::FillCards() {
    PowerupSystem::PowerupSelector* selector = _powerupSelector.Get();
    if (!selector || selector->AllPowerups().empty()) return;
    // The empty check above is what makes front() valid here. The weights are changed before the
    // draw below, so the order of the two calls matters.
    selector->ModifyDynamicWeights_WithSelectedPowerups({selector->AllPowerups().front().Get()}, 3, {1, 2, 1});
    std::vector<int> props;
    const std::vector<PowerupSystem::Powerup*> offers = selector->PopulateActivePowerups(props);
    // Relies on one property per offer, as props is indexed by offer. With three cards and two
    // offers, the third card keeps its earlier content.
    for (std::size_t i = 0; i < _powerupCards.size() && i < offers.size(); ++i)
        if (auto* card = _powerupCards[i].Get()) card->SetContext(offers[i], props[i]);
}

void PowerupsBetweenWavesPopup::OnPowerup(PowerupSystem::Powerup* powerup, int selectedProp) {
    if (auto* selector = _powerupSelector.Get()) selector->ModifyPersistentWeightedPropTable(powerup, selectedProp, false, true);
    Close();
}

void PowerupsBetweenWavesPopup::OnPurchaseRefused(PowerupPurchase outcome) {
    // Any outcome other than SilverShort gets the second text.
    ShowMessage(outcome == PowerupPurchase::SilverShort ? "Not enough silver" : "Already at its best");
}

void PowerupsBetweenWavesPopup::ShowMessage(const std::string& text) {
    if (auto* label = _messageText.Get()) label->SetText(text);
}

void PowerupsBetweenWavesPopup::Close() {
    // The event goes out before the closing animation starts, so its listeners run while the popup
    // is still visible.
    if (_canContinueToNextWave) BusSystem::CallClosePowerupsBetweenWavesPopup();
    // The callback holds a reference to the object instead of this, because the object may be
    // destroyed before the animation ends.
    const Engine::Ref<Engine::GameObject> self(&GetGameObject());
    if (_popup && _backgroundImage)
        PopupAnimationUtility::ScaleDown(*_popup, *_backgroundImage, [self] {
            if (auto* object = self.Get()) SetActiveIfNeeded(*object, false);
        });
    else
        SetActiveIfNeeded(GetGameObject(), false);
}

void PowerupsBetweenWavesPopup::OnLevelLose(bool) {
    if (_cts) _cts->Cancel();
    if (!GetGameObject().ActiveSelf()) return;
    // Close reads the flag before it returns, so lowering it around the call holds back the close
    // event this once and leaves later picks unaffected.
    _canContinueToNextWave = false;
    Close();
    _canContinueToNextWave = true;
}

void PowerupsBetweenWavesPopup::OnLevelLoad(int, int) {
    if (auto* selector = _powerupSelector.Get()) selector->ResetPowerups();
}

void PowerupsBetweenWavesPopup::Describe(Engine::Serialization::TypeBuilder<PowerupsBetweenWavesPopup>& type) {
    type.Field("_powerupSelector", &PowerupsBetweenWavesPopup::_powerupSelector);
    type.Field("_powerupCards", &PowerupsBetweenWavesPopup::_powerupCards);
    type.Field("_popup", &PowerupsBetweenWavesPopup::_popup);
    type.Field("_backgroundImage", &PowerupsBetweenWavesPopup::_backgroundImage);
    type.Field("_messageText", &PowerupsBetweenWavesPopup::_messageText);
}

} // namespace Game::UISystem
