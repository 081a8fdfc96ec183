/*
 * Fills a multiplier-bundle card from its record and applies the bundle once its purchase
 * completes. Initialize keeps the record, and OnPurchase later takes the multiplier from that
 * copy. The change is written into the coin manager's game data and saved before Purchased is
 * raised for listeners such as ShopManager.
 */
#include "game/Features/UI/Shop/ShopBundleBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Particles/CurrencyFx.h"
#include "game/Features/UI/Particles/UIConfettiManager.h"
#include "game/Features/UI/Shop/ShopManager.h"

namespace Game::Shop {

void ShopBundleBehaviour::Initialize(const BundleDataRef& data, CurrencySystem::CoinSystemBehaviour* coinSystemBehaviour) {
    _bundle = data;
    // This class sets the coin system nowhere else; while it is null, SetCoinMultiplier changes
    // nothing.
    if (coinSystemBehaviour) _coinSystemBehaviour = coinSystemBehaviour;
    const std::string& multiplier = data.Product.CoinMultiplierType;
    std::string longText;
    // A multiplier other than these two leaves longText empty, which clears the long label, while
    // _coinAmountText keeps the text it had.
    if (multiplier == ShopManager::X2_CoinMultiplierType || multiplier == ShopManager::X3_CoinMultiplierType) {
        longText = multiplier + " Coin Gained Forever!";
        if (auto* text = _coinAmountText.Get()) text->SetText(multiplier);
    }
    if (auto* label = coinMultiplier.Get()) {
        label->SetText(longText);
        label->SetBackground(false);
        label->SetIcon(_coinSprite.Get());
    }
    if (auto* text = bundleName.Get()) text->SetText(data.Product.BundleName);
}

void ShopBundleBehaviour::TryToPurchase() {
    const Engine::Ref<ShopBundleBehaviour> self(this);
    if (auto* product = _product.Get()) product->Purchase([self] { if (self) self->OnPurchase(); }, nullptr);
}

// The order matters: the listener in ShopManager may deactivate this very card, so the effects,
// the record and the save are done before Purchased is raised.
void ShopBundleBehaviour::OnPurchase() {
    UI::PlayCurrencyFx(_currencyFx.Get());
    UI::UIConfettiManager::SpawnConfettiIn(GetScene());
    SetCoinMultiplier();
    // Runs even when SetCoinMultiplier returned early without a save of its own.
    Save();
    Purchased.Raise(_bundle.Product.CoinMultiplierType);
}

void ShopBundleBehaviour::SetCoinMultiplier() {
    auto* coins = _coinSystemBehaviour.Get();
    if (!coins || !coins->GetCoinManager()) return;
    // A reference, so the assignments below change the coin manager's own data and not a copy.
    DB::GameData& record = coins->GetCoinManager()->GameData();
    // Tested before the bundle's text, so buying x2 with Triple owned leaves Triple; buying x3
    // with Double owned goes on and sets Triple.
    if (record.CoinMultiplierType == DB::CoinMultiplierType::Triple) return;
    const std::string& multiplier = _bundle.Product.CoinMultiplierType;
    if (multiplier == ShopManager::X3_CoinMultiplierType)
        record.CoinMultiplierType = DB::CoinMultiplierType::Triple;
    else if (multiplier == ShopManager::X2_CoinMultiplierType)
        record.CoinMultiplierType = DB::CoinMultiplierType::Double;
    else
        return;
    Save();
}

void ShopBundleBehaviour::Save() {
    if (auto* localDB = GetScene().FindObjectOfType<DB::LocalDB>(true)) localDB->SaveGameData();
}

void ShopBundleBehaviour::Describe(Engine::Serialization::TypeBuilder<ShopBundleBehaviour>& type) {
    type.Field("bundleName", &ShopBundleBehaviour::bundleName);
    type.Field("_coinAmountText", &ShopBundleBehaviour::_coinAmountText);
    type.Field("coinMultiplier", &ShopBundleBehaviour::coinMultiplier);
    type.Field("_coinSprite", &ShopBundleBehaviour::_coinSprite);
    type.Field("_currencyFx", &ShopBundleBehaviour::_currencyFx);
    type.Field("_product", &ShopBundleBehaviour::_product);
    type.Method("TryToPurchase", &ShopBundleBehaviour::TryToPurchase);
}

} // namespace Game::Shop
