/*
 * Shows one coin pack and sells it through its product component. Init sets the product id, amount
 * and picture, and Purchase starts the sale. The outcome leaves the panel as an event, so adding
 * the gold is left to whoever subscribes.
 */
#include "game/Features/UI/GlobalPopups/CoinOfferPanel.h"

#include "engine/core/Scene.h"
#include "game/Features/UI/Particles/UIConfettiManager.h"

namespace Game::UISystem {

namespace {
// The offers' pictures: a small pile, stacks, a chest.
constexpr int kIconTypes = 3;
} // namespace

void CoinOfferPanel::Init(const std::string& id, int amount, int iconType) {
    _amount = amount;
    if (auto* product = _product.Get()) product->SetProductId(id);
    if (auto* text = _amountText.Get()) text->SetText("<sprite=0>" + std::to_string(amount));
    // An index must lie within both the known pictures and the sprites actually set: 2 is refused
    // when only two sprites are assigned, and 3 is refused however many there are. Testing for a
    // negative value first keeps the cast to an unsigned type from wrapping.
    const bool known = iconType >= 0 && iconType < kIconTypes && static_cast<std::size_t>(iconType) < _coinImages.size();
    if (auto* image = _coinContainerImage.Get(); image && known)
        image->SetSprite(_coinImages[static_cast<std::size_t>(iconType)].Get());
}

void CoinOfferPanel::SetPrice(const std::string& price) {
    if (auto* text = _priceText.Get()) text->SetText(price);
}

void CoinOfferPanel::Purchase() {
    Shop::PurchasableProduct* product = _product.Get();
    if (!product) return;
    // The sale can end after this panel is destroyed, so both callbacks test the Ref before
    // calling back.
    const Engine::Ref<CoinOfferPanel> self(this);
    product->Purchase([self] { if (self) self->OnPurchaseSuccessful(); },
                      [self] { if (self) self->OnPurchaseFail(); });
}

void CoinOfferPanel::SetPurchasable(bool purchasable) {
    if (auto* button = _buyButton.Get()) button->SetInteractable(purchasable);
}

// The event carries the amount given to the last Init.
void CoinOfferPanel::OnPurchaseSuccessful() {
    UI::UIConfettiManager::SpawnConfettiIn(GetScene());
    PurchaseCompleted.Raise(_amount);
}

void CoinOfferPanel::Describe(Engine::Serialization::TypeBuilder<CoinOfferPanel>& type) {
    type.Field("_amountText", &CoinOfferPanel::_amountText);
    type.Field("_coinContainerImage", &CoinOfferPanel::_coinContainerImage);
    type.Field("_priceText", &CoinOfferPanel::_priceText);
    type.Field("_buyButton", &CoinOfferPanel::_buyButton);
    type.Field("_coinImages", &CoinOfferPanel::_coinImages);
    type.Field("_product", &CoinOfferPanel::_product);
    type.Method("Purchase", &CoinOfferPanel::Purchase);
}

} // namespace Game::UISystem
