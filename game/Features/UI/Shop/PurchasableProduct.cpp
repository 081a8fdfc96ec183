/*
 * Ties one card to the scene's PlatformStore: it puts the store's price on the label and forwards
 * purchases. The price is refreshed at Start and whenever the identifier changes.
 */
#include "game/Features/UI/Shop/PurchasableProduct.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Game::Shop {

// Searched anew on each call and not cached, so the result follows the scene; null when it has no
// store.
PlatformStore* PurchasableProduct::Store() const { return GetScene().FindObjectOfType<PlatformStore>(true); }

void PurchasableProduct::SetProductId(std::string productId) {
    _productId = std::move(productId);
    ShowPrice();
}

std::optional<std::string> PurchasableProduct::DisplayPrice() const {
    const PlatformStore* store = Store();
    return store ? store->DisplayPrice(_productId) : std::nullopt;
}

void PurchasableProduct::ShowPrice() {
    // A card whose identifier is not given yet is passed over without a warning; SetProductId
    // calls here again once it is.
    if (_productId.empty()) return;
    const std::optional<std::string> price = DisplayPrice();
    if (!price) {
        Engine::Log::Warning("Shop: the store does not sell \"" + _productId + "\" (" + GetGameObject().Name() +
                             "); its price label keeps its text.");
        return;
    }
    if (auto* label = _priceText.Get()) label->SetText(*price);
}

void PurchasableProduct::Purchase(std::function<void()> onCompleted, std::function<void()> onFailed) {
    PlatformStore* store = Store();
    if (!store) {
        Engine::Log::Warning("Shop: there is no store in the scene; \"" + _productId + "\" cannot be bought.");
        if (onFailed) onFailed();
        return;
    }
    // Both callbacks test this Ref when the answer arrives, so an answer for a destroyed card is
    // dropped before it reaches code that may use the card.
    const Engine::Ref<PurchasableProduct> self(this);
    store->Purchase(
        _productId,
        [self, onCompleted = std::move(onCompleted)] {
            if (self && onCompleted) onCompleted();
        },
        [self, onFailed = std::move(onFailed)] {
            if (self && onFailed) onFailed();
        });
}

} // namespace Game::Shop
