/*
 * Sells levels of one trap during a level and keeps its card up to date. Initialize binds the trap
 * and the click, Set shows or hides the card at level start, and each TryToEnable call decides
 * from an energy count whether it can be pressed. A press runs TryUpgrade, which refreshes the
 * level text and may move the tutorial on. Dispose undoes the binding, and the other methods
 * accept a card without a trap.
 */
#include "game/Features/UI/Upgrade/Src/UpgradeCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ColorCodec.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace Game::Features::UI::Upgrade::Src {

using Main::BusSystem;
using UpgradeSystem::UpgradeManager;
using UpgradeSystem::UpgradeResult;

namespace {
// Below any price: the card shows its trap but takes no press until the first count arrives.
constexpr int kNoEnergyYet = -5;
} // namespace

void UpgradeCard::Initialize(std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> trapBehaviour) {
    // Initialize can run again on a bound card, so the old handler goes first and Set stays
    // subscribed once.
    BusSystem::LevelStart.Unsubscribe(this, &UpgradeCard::Set);
    BusSystem::LevelStart.Subscribe(this, &UpgradeCard::Set);
    _trapBehaviour = std::move(trapBehaviour);
    if (auto* button = _button.Get()) {
        // Without this, binding again would leave two listeners and one press would try to buy
        // twice.
        button->RemoveAllListeners();
        _click = button->AddListener([this] { TryUpgrade(); });
    }
    if (_trapBehaviour) {
        if (auto* picture = _trapImage.Get()) picture->SetSprite(_trapBehaviour->GetImage());
        if (auto* price = _priceText.Get()) price->SetText(std::to_string(_trapBehaviour->GetEnergy()));
    }
    TryToEnable(kNoEnergyYet);
}

// Dispose alone leaves the card as visible as it was; this hides it too.
void UpgradeCard::Unbind() {
    Dispose();
    UISystem::SetActiveIfNeeded(GetGameObject(), false);
}

void UpgradeCard::Dispose() {
    BusSystem::LevelStart.Unsubscribe(this, &UpgradeCard::Set);
    _click.Disconnect();
    _trapBehaviour.reset();
}

// Exactly the price is enough: at a price of 3, a count of 2 disables the card and 3 enables it.
// With no trap bound it is never usable.
void UpgradeCard::TryToEnable(int energy) {
    ShowLevel();
    ShowUsable(_trapBehaviour && energy >= _trapBehaviour->GetEnergy());
}

void UpgradeCard::ShowUsable(bool usable) {
    if (auto* button = _button.Get()) button->SetInteractable(usable);
    if (auto* image = _buttonImage.Get()) image->SetSprite(usable ? _defaultSprite.Get() : _disabledSprite.Get());
    if (auto* price = _priceText.Get()) price->SetColor(usable ? _defaultColor : _disabledColor);
}

void UpgradeCard::ShowLevel() {
    // Levels count from 0 in the adapter and from 1 on the card, so Level() 0 reads "Level 1".
    if (auto* level = _levelText.Get(); level && _trapBehaviour) level->SetText("Level " + std::to_string(_trapBehaviour->Level() + 1));
}

void UpgradeCard::Set() {
    UISystem::SetActiveIfNeeded(GetGameObject(), _trapBehaviour && _trapBehaviour->IsUnlocked());
    // Every level starts with the button off, whatever the last count allowed; the next
    // TryToEnable call decides again.
    if (auto* button = _button.Get()) button->SetInteractable(false);
    if (auto* image = _buttonImage.Get()) image->SetSprite(_disabledSprite.Get());
    if (auto* group = _priceGroup.Get()) UISystem::SetActiveIfNeeded(group->GetGameObject(), true);
}

void UpgradeCard::TryUpgrade() {
    if (!_trapBehaviour) return;
    UpgradeResult result{};
    if (UpgradeManager::TryUpgrade(*_trapBehaviour, result)) {
        ShowLevel();
        MoveTutorialOn();
        return;
    }
    // Only a trap at its top goes on to the forced upgrade; after any other refusal the card stays
    // as it is.
    if (result != UpgradeResult::LevelMaxed) return;
    // Past the authored top the trap still gets faster; that purchase counts for the tutorial too.
    const bool bought = UpgradeManager::TryForcedUpgrade(*_trapBehaviour, result);
    ShowLevel();
    if (bought) MoveTutorialOn();
}

void UpgradeCard::MoveTutorialOn() {
    // Without a tutorial to ask, the first one counts as unplayed: whoever waits on the event hears it.
    const UISystem::IUpgradeTutorial* tutorial = _tutorialManager.Get();
    if (!tutorial || !tutorial->IsTutorialPlayed()) BusSystem::CallUpgradeCardInTutorial();
}

// _tutorialManager is not among the described fields, and MoveTutorialOn works without one.
void UpgradeCard::Describe(Engine::Serialization::TypeBuilder<UpgradeCard>& type) {
    type.Field("_button", &UpgradeCard::_button);
    type.Field("_buttonImage", &UpgradeCard::_buttonImage);
    type.Field("_trapImage", &UpgradeCard::_trapImage);
    type.Field("_levelText", &UpgradeCard::_levelText);
    type.Field("_priceText", &UpgradeCard::_priceText);
    type.Field("_priceGroup", &UpgradeCard::_priceGroup);
    type.Field("_defaultSprite", &UpgradeCard::_defaultSprite);
    type.Field("_disabledSprite", &UpgradeCard::_disabledSprite);
    type.Field("_defaultColor", &UpgradeCard::_defaultColor);
    type.Field("_disabledColor", &UpgradeCard::_disabledColor);
}

} // namespace Game::Features::UI::Upgrade::Src
