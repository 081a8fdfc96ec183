/*
 * Offers one shop bundle in a popup and routes the purchase through that bundle's card. Initialize
 * has to supply the card before PurchaseClick can do anything. Open and Close set the open flag
 * first and animate only when both background and view are set.
 */
#include "game/Features/UI/GlobalPopups/BundleShopPopup.h"

#include "engine/core/GameObject.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

namespace Game::UISystem {

void BundleShopPopup::Initialize(Shop::ShopBundleBehaviour* bundlePrefab) {
    _shopBundleBehaviour = bundlePrefab;
    if (auto* text = _bundleName.Get(); text && bundlePrefab) text->SetText(bundlePrefab->GetBundle().Product.BundleName);
}

void BundleShopPopup::Open() {
    _isOpen = true;
    // Passing its own transform with excludeCaller set keeps this popup from being closed by its
    // own opening, should it be registered.
    if (auto* controller = GlobalPopupController::Instance()) controller->KillPopups(&GetTransform(), true);
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void BundleShopPopup::PurchaseClick() {
    Shop::ShopBundleBehaviour* card = _shopBundleBehaviour.Get();
    Shop::PurchasableProduct* product = card ? card->Product() : nullptr;
    if (!product) return;
    // The purchase may complete after the card or the popup is gone, so the callback checks each
    // on its own: the bundle is still granted when only the popup has been destroyed.
    const Engine::Ref<Shop::ShopBundleBehaviour> bundle(card);
    const Engine::Ref<BundleShopPopup> self(this);
    _onPurchased = [bundle, self] {
        if (auto* granted = bundle.Get()) granted->OnPurchase();
        if (auto* popup = self.Get()) popup->Close();
    };
    product->Purchase(_onPurchased, nullptr);
}

void BundleShopPopup::Close() {
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

void BundleShopPopup::Describe(Engine::Serialization::TypeBuilder<BundleShopPopup>& type) {
    type.Field("_background", &BundleShopPopup::_background);
    type.Field("_view", &BundleShopPopup::_view);
    type.Field("_bundleName", &BundleShopPopup::_bundleName);
    // Both durations are declared with a minimum of 0.
    type.Field("_openDuration", &BundleShopPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &BundleShopPopup::_closeDuration).Min(0);
    type.Method("PurchaseClick", &BundleShopPopup::PurchaseClick);
    type.Method("Close", &BundleShopPopup::Close);
}

} // namespace Game::UISystem
