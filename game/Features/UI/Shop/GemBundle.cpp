/*
 * Turns a coin-pack record into a card and a completed purchase into gold. Initialize stores the
 * record that OnPurchase later reads for the amount, so it has to run before a purchase can grant
 * the pack's gold. TryToPurchase goes through the card's PurchasableProduct, whose answer leads
 * back to OnPurchase.
 */
#include "game/Features/UI/Shop/GemBundle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Particles/CurrencyFx.h"
#include "game/Features/UI/Particles/UIConfettiManager.h"

namespace Game::Shop {

// Fills only the references that are still empty, so an authored product or a coin system already
// handed over by Initialize is kept.
void GemBundle::Awake() {
    if (!_coinSystemBehaviour) _coinSystemBehaviour = GetScene().FindObjectOfType<CurrencySystem::CoinSystemBehaviour>(true);
    if (!_product) _product = GetComponent<PurchasableProduct>();
}

std::string GemBundle::ProductId() const {
    const PurchasableProduct* product = _product.Get();
    return product ? product->ProductId() : std::string();
}

void GemBundle::Initialize(const ShopItemData& data, CurrencySystem::CoinSystemBehaviour* coinSystemBehaviour) {
    _shopItemData = data;
    // A null argument keeps the coin system already held, such as the one Awake found.
    if (coinSystemBehaviour) _coinSystemBehaviour = coinSystemBehaviour;
    const std::int32_t icon = data.Product.IconType;
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // With three sprites, 2 picks the last, while 3 and -1 go to the warning.
    if (icon >= 0 && static_cast<std::size_t>(icon) < _sprites.size()) {
        if (auto* image = _icon.Get()) image->SetSprite(_sprites[static_cast<std::size_t>(icon)].Get());
    } else {
        Engine::Log::Warning("Shop: the coin pack of " + GetGameObject().Name() + " names the picture " +
                             std::to_string(icon) + ", which the card does not have; it keeps its own.");
    }
    if (auto* text = _amountText.Get()) text->SetText("<sprite index=0>" + std::to_string(data.Product.Amount));
    _isGemInitialized = true;
}

void GemBundle::TryToPurchase() {
    // The answer may come after the card is destroyed, so the callback holds a Ref and tests it
    // instead of keeping a bare `this`.
    const Engine::Ref<GemBundle> self(this);
    if (auto* product = _product.Get()) product->Purchase([self] { if (self) self->OnPurchase(); }, nullptr);
}

void GemBundle::OnPurchase() {
    UI::PlayCurrencyFx(_currencyFx.Get());
    UI::UIConfettiManager::SpawnConfettiIn(GetScene());
    if (auto* coins = _coinSystemBehaviour.Get(); coins && coins->GetCoinManager())
        coins->GetCoinManager()->AddGoldCoins_WithoutMultiplier(_shopItemData.Product.Amount);
    // Saved after the gold is added, so that the save follows the change it is meant to keep.
    if (auto* localDB = GetScene().FindObjectOfType<DB::LocalDB>(true)) localDB->SaveGameData();
}

void GemBundle::Describe(Engine::Serialization::TypeBuilder<GemBundle>& type) {
    type.Field("_amountText", &GemBundle::_amountText);
    type.Field("_icon", &GemBundle::_icon);
    type.Field("_sprites", &GemBundle::_sprites);
    type.Field("_currencyFx", &GemBundle::_currencyFx);
    type.Field("_product", &GemBundle::_product);
    type.Method("TryToPurchase", &GemBundle::TryToPurchase);
}

} // namespace Game::Shop
