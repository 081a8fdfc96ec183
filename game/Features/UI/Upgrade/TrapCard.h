#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"

namespace Game::UISystem {

/// A trap's card on the upgrade screen. Locked, it shows the trap's picture under the lock frame
/// and an unlock button with the gold price, green with a gold coin while the gold covers it and
/// grey with the price in red while it does not; pressed short of gold it still asks, and the coin
/// offers open. Unlocked, it shows the trap's name and picture without the frame or the button.
/// Bound, it shows itself again on every return to the menus and every gold change.
class TrapCard final : public Engine::Component {
public:
    /// Binds the card to a trap's adapter (dropping any earlier binding) and shows it.
    void Initialize(CurrencySystem::CoinManager& coinManager, std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> trapBehaviour);
    /// Unsubscribes and lets the adapter go: the card then binds nothing.
    void Dispose();

    /// Shows the card as the trap stands: locked or unlocked, with the unlock price.
    void ShowCards();
    /// The unlock button's look and price for the gold there is now.
    void SetButton();
    /// The unlock button: unlocks the trap for gold and shows it unlocked; a gold shortfall opens
    /// the coin offers.
    void TryUnlock();
    /// Raises the trap one level for energy; nothing on the screen calls it, and the card shows no
    /// level.
    void TryUpgrade();

    /// The adapter the card buys through; null while unbound.
    UpgradeSystem::UpgradableTrapBehaviour* Adapter() const { return _trapBehaviour.get(); }

    static void Describe(Engine::Serialization::TypeBuilder<TrapCard>& type);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnGoldChanged(int) { SetButton(); }
    /// Both unlock and both upgrade price texts hidden, no name, no unlock button, the frame on.
    void ResetVisuals();
    /// Writes `price` into both texts and shows the one that says whether it is affordable.
    void ShowPrice(int price, bool affordable, Engine::UI::Text* affordableText, Engine::UI::Text* notAffordableText);
    void ShowUnlocked();

    Engine::Ref<Engine::UI::Image> _trapImage;
    Engine::Ref<Engine::UI::Image> _frameImage;
    Engine::Ref<Engine::UI::Text> _trapName;
    Engine::Ref<Engine::UI::Button> _unlockButton;
    Engine::Ref<Engine::UI::Image> _unlockButtonImage;
    Engine::Ref<Engine::UI::Image> _coinImage;
    Engine::Ref<Engine::UI::Text> _affordableUnlockPriceText;
    Engine::Ref<Engine::UI::Text> _notAffordableUnlockPriceText;
    Engine::Ref<Engine::UI::Text> _affordableUpgradePriceText;
    Engine::Ref<Engine::UI::Text> _notAffordableUpgradePriceText;
    Engine::Ref<Engine::UI::Sprite> _enabledButtonSprite;
    Engine::Ref<Engine::UI::Sprite> _disabledButtonSprite;
    Engine::Ref<Engine::UI::Sprite> _enabledCoinSprite;
    Engine::Ref<Engine::UI::Sprite> _disabledCoinSprite;

    CurrencySystem::CoinManager* _coinManager = nullptr;
    std::shared_ptr<UpgradeSystem::UpgradableTrapBehaviour> _trapBehaviour;
    std::string _priceBuilder; // kept, so a price refresh reuses its storage
};

} // namespace Game::UISystem
