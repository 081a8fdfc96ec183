#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Shop/PlatformStore.h"

#include <functional>
#include <string>

namespace Game::Shop {

/// A card's product in the store: the identifier the card sells (authored, or given by whoever
/// made the card), its price label filled with the store's display price, and the purchase whose
/// answer reaches this card alone, even when another card sells the same product.
class PurchasableProduct final : public Engine::Component {
public:
    const std::string& ProductId() const { return _productId; }
    /// Sells `productId` from now on, and shows its price.
    void SetProductId(std::string productId);
    /// The store's display price of the product, or nothing when it does not sell it.
    std::optional<std::string> DisplayPrice() const;

    /// Buys the product: `onCompleted` runs when the store completes it, `onFailed` when it does
    /// not; neither runs once this card is gone.
    void Purchase(std::function<void()> onCompleted, std::function<void()> onFailed);

    static void Describe(Engine::Serialization::TypeBuilder<PurchasableProduct>& type) {
        type.Field("_productId", &PurchasableProduct::_productId);
        type.Field("_priceText", &PurchasableProduct::_priceText);
    }

protected:
    void Start() override { ShowPrice(); }

private:
    /// The store's price on the label; a product the store does not sell keeps the label's text.
    void ShowPrice();
    PlatformStore* Store() const;

    std::string _productId;
    Engine::Ref<Engine::UI::Text> _priceText;
};

} // namespace Game::Shop
