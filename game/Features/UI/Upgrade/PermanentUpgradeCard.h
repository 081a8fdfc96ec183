#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Upgrade/IUpgradeTutorial.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"

namespace Game::UISystem {

/// A card of the upgrade screen for something whose level is bought for good with gold (the base,
/// the energy supply, the hero): its picture, its stats, and a button with the next level's price,
/// or "MAX" at the top. The button looks enabled only while the gold covers the price (never at the
/// top); pressed short of gold it still asks, and the coin offers open. Bound, the card shows itself
/// again on every return to the menus and every gold change, once each however often it is bound.
template <class Upgradable>
class PermanentUpgradeCard : public Engine::Component {
public:
    /// The upgrade button: buys the next level and shows it. While the first tutorial is unplayed,
    /// a purchase moves it on.
    void TryUpgrade() {
        if (!_upgradable) return;
        UpgradeSystem::UpgradeResult result{};
        if (!UpgradeSystem::UpgradeManager::TryUpgrade(*_upgradable, result)) return;
        if (IUpgradeTutorial* tutorial = _tutorialManager.Get(); tutorial && !tutorial->IsTutorialPlayed())
            tutorial->ContinuePlaying();
        ShowLevel();
    }

    /// Shows the picture, the button and the stats of the bound adapter.
    void ShowCard() {
        if (!_upgradable) return;
        if (auto* image = _image.Get()) image->SetSprite(Picture());
        ShowLevel();
    }

    /// Stops showing itself on the menus' return and on gold changes; the adapter stays.
    void Dispose() {
        Main::BusSystem::ReturnMenu.Unsubscribe(this, &PermanentUpgradeCard::ShowCard);
        Main::BusSystem::GoldChanged.Unsubscribe(this, &PermanentUpgradeCard::OnGoldChanged);
    }

    /// The adapter the card buys through; null before the card is bound.
    Upgradable* Adapter() const { return _upgradable.get(); }

    /// The first tutorial the card's purchases move on; none until the tutorial is there.
    void SetTutorialManager(Engine::Serialization::InterfaceRef<IUpgradeTutorial> tutorial) {
        _tutorialManager = std::move(tutorial);
    }

    static void Describe(Engine::Serialization::TypeBuilder<PermanentUpgradeCard>& type) {
        type.Field("_image", &PermanentUpgradeCard::_image);
        type.Field("_titleText", &PermanentUpgradeCard::_titleText);
        type.Field("_valueText", &PermanentUpgradeCard::_valueText);
        type.Field("_priceText", &PermanentUpgradeCard::_priceText);
        type.Field("_upgradeButtonImage", &PermanentUpgradeCard::_upgradeButtonImage);
        type.Field("_coinImage", &PermanentUpgradeCard::_coinImage);
        type.Field("_enabledButtonSprite", &PermanentUpgradeCard::_enabledButtonSprite);
        type.Field("_disabledButtonSprite", &PermanentUpgradeCard::_disabledButtonSprite);
        type.Field("_enabledCoinSprite", &PermanentUpgradeCard::_enabledCoinSprite);
        type.Field("_disabledCoinSprite", &PermanentUpgradeCard::_disabledCoinSprite);
        type.Method("TryUpgrade", &PermanentUpgradeCard::TryUpgrade);
    }

protected:
    void OnDestroy() override { Dispose(); }

    /// Keeps the adapter, subscribes the card's own refresh (once), and shows it.
    void Bind(CurrencySystem::CoinManager& coinManager, std::shared_ptr<Upgradable> upgradable) {
        Dispose();
        Main::BusSystem::ReturnMenu.Subscribe(this, &PermanentUpgradeCard::ShowCard);
        Main::BusSystem::GoldChanged.Subscribe(this, &PermanentUpgradeCard::OnGoldChanged);
        _coinManager = &coinManager;
        _upgradable = std::move(upgradable);
        ShowCard();
    }

    /// The developer console's free level up or down, shown when it changed the level.
    void Force(bool up) {
        if (!_upgradable) return;
        UpgradeSystem::UpgradeResult result{};
        const bool changed = up ? UpgradeSystem::UpgradeManager::ForcedUpgrade(*_upgradable, result)
                                : UpgradeSystem::UpgradeManager::ForcedDowngrade(*_upgradable, result);
        if (changed) ShowLevel();
    }

    /// The card's stats from the bound adapter.
    virtual void SetTexts() = 0;
    virtual Engine::UI::Sprite* Picture() const = 0;

    const Upgradable& Bound() const { return *_upgradable; }
    static void Show(const Engine::Ref<Engine::UI::Text>& text, std::string value) {
        if (auto* label = text.Get()) label->SetText(std::move(value));
    }

    Engine::Ref<Engine::UI::Text> _titleText;
    Engine::Ref<Engine::UI::Text> _valueText;

private:
    void OnGoldChanged(int) { ShowCard(); }

    /// The button and the stats of the level now reached.
    void ShowLevel() {
        SetUpgradeButton();
        SetTexts();
    }

    /// The next level's price, or "MAX" with the disabled look when there is none to buy.
    void SetUpgradeButton() {
        const int price = UpgradeSystem::UpgradeManager::GetPrice(*_upgradable);
        // A level without a price (as after a win, until the next level load) is a top too.
        const bool maxed = UpgradeSystem::UpgradeManager::IsLevelMaxed(*_upgradable) || price < 0;
        Show(_priceText, maxed ? std::string("MAX") : std::to_string(price));
        const bool enabled = !maxed && _coinManager->CanAffordGoldCoin(price);
        if (auto* button = _upgradeButtonImage.Get())
            button->SetSprite(enabled ? _enabledButtonSprite.Get() : _disabledButtonSprite.Get());
        if (auto* coin = _coinImage.Get()) {
            coin->SetSprite(enabled ? _enabledCoinSprite.Get() : _disabledCoinSprite.Get());
            // A coin beside "MAX" would read as a price.
            coin->SetEnabled(!maxed);
        }
    }

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Text> _priceText;
    Engine::Ref<Engine::UI::Image> _upgradeButtonImage;
    Engine::Ref<Engine::UI::Image> _coinImage;
    Engine::Ref<Engine::UI::Sprite> _enabledButtonSprite;
    Engine::Ref<Engine::UI::Sprite> _disabledButtonSprite;
    Engine::Ref<Engine::UI::Sprite> _enabledCoinSprite;
    Engine::Ref<Engine::UI::Sprite> _disabledCoinSprite;
    Engine::Serialization::InterfaceRef<IUpgradeTutorial> _tutorialManager;
    CurrencySystem::CoinManager* _coinManager = nullptr;
    std::shared_ptr<Upgradable> _upgradable;
};

} // namespace Game::UISystem
