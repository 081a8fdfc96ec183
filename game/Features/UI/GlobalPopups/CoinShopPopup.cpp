/*
 * Fills a popup with cards for the coin entries of the shop's data and animates it open and shut.
 * Initialize builds the cards, while Open and Close only change the open flag and the animation,
 * so the cards survive closing.
 */
#include "game/Features/UI/GlobalPopups/CoinShopPopup.h"

#include "engine/core/Log.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Shop/ShopManager.h"

namespace Game::UISystem {

void CoinShopPopup::Initialize(const std::vector<ShopItemData>& shopItemDatas) {
    // Cards go straight into the view when no separate parent is set, so the error below needs the
    // template missing, or both places missing.
    Engine::Transform* parent = _shopItemParent ? _shopItemParent.Get() : _view.Get();
    if (!_shopItemPrefab || !parent) {
        Engine::Log::Error("CoinShopPopup: it has no card template or no place for the cards; none were made.");
        return;
    }
    // Entries of another coin type are passed over without a message, so a list with no coin packs
    // leaves the popup empty.
    for (const ShopItemData& data : shopItemDatas)
        if (data.Product.CoinType == ShopManager::CoinCoinType)
            _shopItemPrefab.Instantiate(GetScene(), parent).Initialize(data);
}

void CoinShopPopup::Open() {
    // The flag changes even when the background or view is missing; only the animation is skipped
    // then.
    _isOpen = true;
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void CoinShopPopup::Close() {
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

void CoinShopPopup::Describe(Engine::Serialization::TypeBuilder<CoinShopPopup>& type) {
    type.Field("_background", &CoinShopPopup::_background);
    type.Field("_view", &CoinShopPopup::_view);
    type.Field("_shopItemParent", &CoinShopPopup::_shopItemParent);
    type.Field("_shopItemPrefab", &CoinShopPopup::_shopItemPrefab);
    type.Field("_openDuration", &CoinShopPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &CoinShopPopup::_closeDuration).Min(0);
    type.Method("Open", &CoinShopPopup::Open);
    type.Method("Close", &CoinShopPopup::Close);
}

} // namespace Game::UISystem
