/*
 * Builds the coin offers from remote data and shop cards, then credits completed purchases. Awake
 * subscribes to the click locks and starts SetUp, a coroutine that waits for the services, reads
 * the ids, waits for the shop and then makes the panels. Each panel reports its sale through an
 * event that ends in OnPurchaseCompleted. OnDestroy cancels the waits and undoes the
 * subscriptions.
 */
#include "game/Features/UI/GlobalPopups/IAPCoinOffersPopup.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/GlobalPopups/IAPCoinOffersConfig.h"
#include "game/Features/UI/Particles/CurrencyFx.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Shop/GemBundle.h"
#include "game/Features/UI/Shop/ShopManager.h"

namespace Game::UISystem {

void IAPCoinOffersPopup::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _localDB, "IAPCoinOffersPopup", "_localDB");
    Main::FillFromScene(scene, _coinSystemBehaviour, "IAPCoinOffersPopup", "_coinSystemBehaviour");
}

void IAPCoinOffersPopup::Awake() {
    // Subscribing before SetUp means a lock raised during its waits is not missed.
    Main::BusSystem::OnlyAllowPreScriptedClicks.Subscribe(this, &IAPCoinOffersPopup::OnOnlyAllowPreScriptedClicks);
    Main::BusSystem::AllowAnyClicks.Subscribe(this, &IAPCoinOffersPopup::OnAllowAnyClicks);
    SetUp();
}

// The state is remembered as well as applied, because panels may not exist yet; AddPanels gives it
// to each one it makes.
void IAPCoinOffersPopup::SetPanelsPurchasable(bool purchasable) {
    _panelsPurchasable = purchasable;
    for (const auto& entry : _coinOfferPanels)
        if (auto* panel = entry.Get()) panel->SetPurchasable(purchasable);
}

Engine::Task IAPCoinOffersPopup::SetUp() {
    Engine::TaskScheduler& tasks = GetTasks();
    // Both waits take this token, so OnDestroy can end them before the coroutine touches a
    // destroyed popup.
    const Engine::CancellationToken lifetime = _lifetime.Token();
    co_await tasks.WaitUntil([] { return CorvaneSDK::CorvaneSDK::IsReady(); }, lifetime);
    _rcData = &CorvaneSDK::CorvaneSDK::Instance()->RemoteData();
    const std::vector<std::string> offers = ReadOffers();
    _idList.insert(_idList.end(), offers.begin(), offers.end());
    // The shop hands the cards their records; a card it never reached is not offered.
    const Engine::Ref<ShopManager> shop(GetScene().FindObjectOfType<ShopManager>(true));
    // A shop that was not found, or is destroyed during the wait, ends the wait too, so set-up
    // cannot hang on it.
    co_await tasks.WaitUntil([shop] { return !shop || shop->IsSetUp(); }, lifetime);
    AddPanels();
    // This is set even when AddPanels made no panel, so it marks the end of set-up and does not
    // promise any offers.
    IsInitialized = true;
}

std::vector<std::string> IAPCoinOffersPopup::ReadOffers() const {
    Engine::Serialization::LoadErrors errors;
    if (_rcData)
        if (auto config = IAPCoinOffersConfig::FromJson(_rcData->IAPCoinOffersPopup, errors)) return config->CoinOffers;
    const std::string reason = errors.empty() ? "there are none" : errors.front().Line();
    if (const auto* authored = _authoredRemoteData.Get()) {
        Engine::Serialization::LoadErrors authoredErrors;
        if (auto config = IAPCoinOffersConfig::FromJson(authored->IAPCoinOffersPopup, authoredErrors)) {
            Engine::Log::Warning("IAPCoinOffersPopup: the remote coin offers do not read (" + reason +
                                 "); the authored ones are offered.");
            return config->CoinOffers;
        }
    }
    Engine::Log::Error("IAPCoinOffersPopup: neither the remote nor the authored coin offers read (" + reason +
                       "); no coin pack is offered.");
    return {};
}

void IAPCoinOffersPopup::AddPanels() {
    Engine::Transform* parent = _offersParent.Get();
    if (!_coinOfferPanelPrefab || !parent) {
        Engine::Log::Error("IAPCoinOffersPopup: it has no panel template or no place for the panels; none were made.");
        return;
    }
    const std::vector<Shop::GemBundle*> cards = GetScene().FindObjectsOfType<Shop::GemBundle>(true);
    // The ids form the outer loop, so panels follow the order of the offers and not that of the
    // cards: offers A, B with cards found as B, A give panels A, B. An id without a matching card
    // gets no panel, and an id listed twice gets a panel each time.
    for (const std::string& id : _idList)
        for (Shop::GemBundle* card : cards) {
            if (!card->IsGemInitialized() || card->ProductId() != id) continue;
            CoinOfferPanel& panel = _coinOfferPanelPrefab.Instantiate(GetScene(), parent);
            _coinOfferPanels.emplace_back(&panel);
            // Amount and picture come from the card's record; the offers supply only the id.
            const ShopItemData data = card->GetShopItemData();
            panel.Init(id, data.Product.Amount, data.Product.IconType);
            panel.SetPurchasable(_panelsPurchasable);
            if (const Shop::PurchasableProduct* product = card->Product())
                if (const auto price = product->DisplayPrice()) panel.SetPrice(*price);
            panel.PurchaseCompleted.Subscribe(this, &IAPCoinOffersPopup::OnPurchaseCompleted);
        }
}

void IAPCoinOffersPopup::OnPurchaseCompleted(int amount) {
    UI::PlayCurrencyFx(_currencyFx.Get());
    if (auto* coins = _coinSystemBehaviour.Get(); coins && coins->GetCoinManager())
        coins->GetCoinManager()->AddGoldCoins_WithoutMultiplier(amount);
    // Saving comes after the gold is added; the other way round, the saved record would lack this
    // purchase.
    if (auto* localDB = _localDB.Get()) localDB->SaveGameData();
    Close();
}

void IAPCoinOffersPopup::SetMissingAmount(int amount) {
    if (auto* text = _missingCoinAmountText.Get()) text->SetText("Missing Coins " + std::to_string(amount));
}

// Opening does not wait for SetUp, so the popup can be shown before its panels exist.
void IAPCoinOffersPopup::Open() {
    _isOpen = true;
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void IAPCoinOffersPopup::Close() {
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

void IAPCoinOffersPopup::OnDestroy() {
    // Cancelling comes first so that SetUp cannot go on to make and subscribe panels for a popup
    // being destroyed.
    _lifetime.Cancel();
    Main::BusSystem::OnlyAllowPreScriptedClicks.Unsubscribe(this, &IAPCoinOffersPopup::OnOnlyAllowPreScriptedClicks);
    Main::BusSystem::AllowAnyClicks.Unsubscribe(this, &IAPCoinOffersPopup::OnAllowAnyClicks);
    // The panels may be torn down in the same pass; their memory lasts until the pass ends.
    for (const auto& entry : _coinOfferPanels)
        if (auto* panel = entry.Unchecked())
            panel->PurchaseCompleted.Unsubscribe(this, &IAPCoinOffersPopup::OnPurchaseCompleted);
}

void IAPCoinOffersPopup::Describe(Engine::Serialization::TypeBuilder<IAPCoinOffersPopup>& type) {
    type.Field("_background", &IAPCoinOffersPopup::_background);
    type.Field("_view", &IAPCoinOffersPopup::_view);
    type.Field("_offersParent", &IAPCoinOffersPopup::_offersParent);
    type.Field("_coinOfferPanelPrefab", &IAPCoinOffersPopup::_coinOfferPanelPrefab);
    type.Field("_missingCoinAmountText", &IAPCoinOffersPopup::_missingCoinAmountText);
    type.Field("_currencyFx", &IAPCoinOffersPopup::_currencyFx);
    type.Field("_authoredRemoteData", &IAPCoinOffersPopup::_authoredRemoteData);
    type.Field("_openDuration", &IAPCoinOffersPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &IAPCoinOffersPopup::_closeDuration).Min(0);
    // Of the popup's methods only Close is registered by name; Open is reached from code.
    type.Method("Close", &IAPCoinOffersPopup::Close);
}

} // namespace Game::UISystem
