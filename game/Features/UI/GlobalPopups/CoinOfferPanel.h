#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Shop/PurchasableProduct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UISystem {

/// One coin pack offered in the coin offers popup, sold through its own purchase.
class CoinOfferPanel final : public Engine::Component {
public:
    /// Raised after a completed purchase with the pack's amount.
    Engine::Event<int> PurchaseCompleted;
    /// Raised after a purchase that did not complete.
    Engine::Event<> PurchaseFailed;

    /// Sells `id`: shows `amount`, and the picture `iconType` (0 to 2; another keeps the template's).
    void Init(const std::string& id, int amount, int iconType);
    void SetPrice(const std::string& price);
    /// The panel's buy button.
    void Purchase();
    /// Whether the buy button takes presses.
    void SetPurchasable(bool purchasable);

    int Amount() const { return _amount; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinOfferPanel>& type);

private:
    void OnPurchaseSuccessful();
    void OnPurchaseFail() { PurchaseFailed.Raise(); }

    Engine::Ref<Engine::UI::Text> _amountText;
    Engine::Ref<Engine::UI::Image> _coinContainerImage;
    Engine::Ref<Engine::UI::Text> _priceText;
    Engine::Ref<Engine::UI::Button> _buyButton;
    std::vector<Engine::Ref<Engine::UI::Sprite>> _coinImages;
    Engine::Ref<Shop::PurchasableProduct> _product;
    std::int32_t _amount = 0;
};

} // namespace Game::UISystem
