#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/UI/Shop/Bundle.h"
#include "game/Features/UI/Shop/PurchasableProduct.h"
#include "game/GeneralComponents/ResponsiveTextImage.h"

#include <string>

namespace Game::Shop {

/// A multiplier-bundle card of the shop screen: "x2" or "x3" coins for good. A completed purchase
/// raises the player's coin multiplier (never lowers it), saves the record and tells the shop.
class ShopBundleBehaviour final : public Engine::Component {
public:
    /// Raised after a completed purchase with the bundle's multiplier text.
    Engine::Event<const std::string&> Purchased;

    /// A copy of the card's record.
    BundleDataRef GetBundle() const { return _bundle; }
    /// The card's product in the store.
    PurchasableProduct* Product() const { return _product.Get(); }

    /// Shows `data`: its title and its multiplier texts ("x2 Coin Gained Forever!").
    void Initialize(const BundleDataRef& data, CurrencySystem::CoinSystemBehaviour* coinSystemBehaviour);
    /// The card's buy button.
    void TryToPurchase();
    /// A completed purchase: the effects, the multiplier, a save, then Purchased.
    void OnPurchase();

    static void Describe(Engine::Serialization::TypeBuilder<ShopBundleBehaviour>& type);

protected:
    /// The card's product defaults to the one on its own object.
    void Awake() override {
        if (!_product) _product = GetComponent<PurchasableProduct>();
    }

private:
    /// Raises the record's multiplier to the bundle's and saves; a Triple already owned stays.
    void SetCoinMultiplier();
    void Save();

    BundleDataRef _bundle;
    Engine::Ref<Engine::UI::Text> bundleName;
    Engine::Ref<Engine::UI::Text> _coinAmountText;
    Engine::Ref<ResponsiveTextImage> coinMultiplier;
    Engine::Ref<Engine::UI::Sprite> _coinSprite;
    Engine::Ref<Engine::GameObject> _currencyFx;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    Engine::Ref<PurchasableProduct> _product;
};

} // namespace Game::Shop
