/*
 * Keeps one trap's card matched to the adapter it is bound to and to the gold there is. Initialize
 * drops the old binding, resets the look, subscribes and draws; from then on a return to the menus
 * redraws the whole card, while a gold change redraws only what SetButton covers. The adapter
 * pointer doubles as the bound flag: the handlers and both purchase methods return at once while
 * it is null.
 */
#include "game/Features/UI/Upgrade/TrapCard.h"

#include "engine/core/GameObject.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/Utils.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace Game::UISystem {

using Main::BusSystem;
using UpgradeSystem::UpgradeManager;

namespace {

// An element that is unset or gone is skipped, so a card without one of its optional parts still
// works.
template <class T>
void Show(const Engine::Ref<T>& element, bool shown) {
    if (T* found = element.Get()) SetActiveIfNeeded(found->GetGameObject(), shown);
}

} // namespace

void TrapCard::Initialize(CurrencySystem::CoinManager& coinManager,
                          std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> trapBehaviour) {
    // Cards are bound again on each rebuild of the screen, so the earlier subscriptions go before
    // new ones are added.
    Dispose();
    _priceBuilder.clear();
    // Needed when a card moves from an unlocked trap to a locked one: the locked path of ShowCards
    // neither hides the name nor brings the frame back.
    ResetVisuals();
    BusSystem::ReturnMenu.Subscribe(this, &TrapCard::ShowCards);
    BusSystem::GoldChanged.Subscribe(this, &TrapCard::OnGoldChanged);
    // Set before ShowCards, because SetButton uses the coin manager without a null test.
    _coinManager = &coinManager;
    _trapBehaviour = std::move(trapBehaviour);
    // With no adapter the card stays in its reset look, and the events it is subscribed to do
    // nothing until Dispose.
    if (!_trapBehaviour) return;
    if (auto* name = _trapName.Get()) name->SetText(UpgradeManager::GetName(*_trapBehaviour));
    ShowCards();
}

void TrapCard::Dispose() {
    BusSystem::ReturnMenu.Unsubscribe(this, &TrapCard::ShowCards);
    BusSystem::GoldChanged.Unsubscribe(this, &TrapCard::OnGoldChanged);
    _trapBehaviour.reset();
}

void TrapCard::ResetVisuals() {
    Show(_affordableUnlockPriceText, false);
    Show(_notAffordableUnlockPriceText, false);
    Show(_affordableUpgradePriceText, false);
    Show(_notAffordableUpgradePriceText, false);
    if (auto* name = _trapName.Get()) name->SetText("");
    Show(_trapName, false);
    Show(_unlockButton, false);
    Show(_frameImage, true);
}

void TrapCard::ShowCards() {
    if (!_trapBehaviour) return;
    if (_trapBehaviour->IsUnlocked()) {
        ShowUnlocked();
        return;
    }
    if (auto* picture = _trapImage.Get()) picture->SetSprite(_trapBehaviour->GetLockedSprite());
    Show(_unlockButton, true);
    SetButton();
}

// Reached from ShowCards and straight after a successful unlock. SetButton supplies the name and
// removes the frame through its unlocked branch; only the picture and the button are handled here.
void TrapCard::ShowUnlocked() {
    if (auto* picture = _trapImage.Get()) picture->SetSprite(_trapBehaviour->GetUnlockedSprite());
    SetButton();
    Show(_unlockButton, false);
}

void TrapCard::SetButton() {
    if (!_trapBehaviour) return;
    // Gold changes also arrive for unlocked traps; they end here, before any price is asked for.
    if (_trapBehaviour->IsUnlocked()) {
        Show(_trapName, true);
        Show(_frameImage, false);
        return;
    }
    const int price = UpgradeManager::GetPrice(*_trapBehaviour);
    const bool affordable = _coinManager->CanAffordGoldCoin(price);
    ShowPrice(price, affordable, _affordableUnlockPriceText.Get(), _notAffordableUnlockPriceText.Get());
    Show(_affordableUpgradePriceText, false);
    // Affordability changes only the sprites. The button is not switched off, so a press short of
    // gold still reaches TryUnlock.
    if (auto* button = _unlockButtonImage.Get())
        button->SetSprite(affordable ? _enabledButtonSprite.Get() : _disabledButtonSprite.Get());
    if (auto* coin = _coinImage.Get()) coin->SetSprite(affordable ? _enabledCoinSprite.Get() : _disabledCoinSprite.Get());
}

void TrapCard::ShowPrice(int price, bool affordable, Engine::UI::Text* affordableText, Engine::UI::Text* notAffordableText) {
    Main::Utils::FormatNumber(price, _priceBuilder);
    // Only one of the two stands over the button: the other would show through behind it.
    for (Engine::UI::Text* text : {affordableText, notAffordableText}) {
        if (!text) continue;
        text->SetText(_priceBuilder);
        // With affordable false, the first text gives true == false and hides, and the second
        // gives false == false and shows; with affordable true it is the reverse.
        SetActiveIfNeeded(text->GetGameObject(), (text == affordableText) == affordable);
    }
}

void TrapCard::TryUnlock() {
    if (!_trapBehaviour) return;
    UpgradeSystem::UpgradeResult result{};
    // Short of gold, the coin manager has opened the coin offers.
    if (UpgradeManager::TryUnlock(*_trapBehaviour, result)) ShowUnlocked();
}

void TrapCard::TryUpgrade() {
    if (!_trapBehaviour) return;
    UpgradeSystem::UpgradeResult result{};
    UpgradeManager::TryUpgrade(*_trapBehaviour, result);
}

// The coin manager, the adapter and the price buffer are not registered, since they are set at run
// time.
void TrapCard::Describe(Engine::Serialization::TypeBuilder<TrapCard>& type) {
    type.Field("_trapImage", &TrapCard::_trapImage);
    type.Field("_frameImage", &TrapCard::_frameImage);
    type.Field("_trapName", &TrapCard::_trapName);
    type.Field("_unlockButton", &TrapCard::_unlockButton);
    type.Field("_unlockButtonImage", &TrapCard::_unlockButtonImage);
    type.Field("_coinImage", &TrapCard::_coinImage);
    type.Field("_affordableUnlockPriceText", &TrapCard::_affordableUnlockPriceText);
    type.Field("_notAffordableUnlockPriceText", &TrapCard::_notAffordableUnlockPriceText);
    type.Field("_affordableUpgradePriceText", &TrapCard::_affordableUpgradePriceText);
    type.Field("_notAffordableUpgradePriceText", &TrapCard::_notAffordableUpgradePriceText);
    type.Field("_enabledButtonSprite", &TrapCard::_enabledButtonSprite);
    type.Field("_disabledButtonSprite", &TrapCard::_disabledButtonSprite);
    type.Field("_enabledCoinSprite", &TrapCard::_enabledCoinSprite);
    type.Field("_disabledCoinSprite", &TrapCard::_disabledCoinSprite);
    type.Method("TryUnlock", &TrapCard::TryUnlock);
    type.Method("TryUpgrade", &TrapCard::TryUpgrade);
}

} // namespace Game::UISystem
