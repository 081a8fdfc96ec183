#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/UI/Shop/PurchasableProduct.h"
#include "game/Features/UI/Shop/ShopItemData.h"

#include <string>
#include <vector>

namespace Game::Shop {

/// A coin-pack card of the shop screen. The shop's set-up hands it its record; a completed
/// purchase adds the pack's gold at once, without the coin multiplier, and saves the record.
class GemBundle final : public Engine::Component {
public:
    /// Whether the card has received its record.
    bool IsGemInitialized() const { return _isGemInitialized; }
    /// A copy of the card's record.
    ShopItemData GetShopItemData() const { return _shopItemData; }
    /// The product the card sells; empty without a purchase layer.
    std::string ProductId() const;
    /// The card's product in the store (by default the one on the card's own object), for those
    /// that sell the same pack elsewhere.
    PurchasableProduct* Product() const { return _product.Get(); }

    /// Shows `data`: its icon (a picture index outside the list keeps the template's picture, with
    /// a warning) and its amount.
    void Initialize(const ShopItemData& data, CurrencySystem::CoinSystemBehaviour* coinSystemBehaviour);
    /// The card's buy button.
    void TryToPurchase();
    /// A completed purchase: the effects, the gold, and a save.
    void OnPurchase();

    static void Describe(Engine::Serialization::TypeBuilder<GemBundle>& type);

protected:
    void Awake() override;

private:
    bool _isGemInitialized = false;
    ShopItemData _shopItemData;
    Engine::Ref<Engine::UI::Text> _amountText;
    Engine::Ref<Engine::UI::Image> _icon;
    std::vector<Engine::Ref<Engine::UI::Sprite>> _sprites;
    Engine::Ref<Engine::GameObject> _currencyFx;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    Engine::Ref<PurchasableProduct> _product;
};

} // namespace Game::Shop
