/*
 * Sets up the shop once the remote data is ready: it reads the coin packs and bundles, hands them
 * to the cards by position, fills the coin shop popup and hides bundles the player already owns.
 * Start launches SetUp, a coroutine that waits on the token OnDestroy cancels. After set-up, each
 * bundle card's Purchased event leads to HideBundles, which the saved multiplier also uses at
 * set-up. The bundle cards are hidden from the front of their list, so the order of that list
 * matters.
 */
#include "game/Features/UI/Shop/ShopManager.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/Shop/BundleDataJsonHelper.h"
#include "game/Features/UI/Shop/ShopItemDataJsonHelper.h"
#include "game/Features/UI/Src/ActiveState.h"

#include <algorithm>

namespace {

using Game::CorvaneSDK::Firebase::RemoteDataContainer;

// Supplies a fallback wording because front() may not be called on an empty list.
std::string FirstReason(const Engine::Serialization::LoadErrors& errors) {
    return errors.empty() ? std::string("it does not read") : errors.front().Line();
}

// The records `read` finds in the live text, or in the authored default when the live one does
// not read (with a warning); none when neither reads.
template <class Record>
std::vector<Record> ReadOffers(const std::string& live, const RemoteDataContainer* authored, std::string_view what,
                               std::optional<std::vector<Record>> (*read)(std::string_view,
                                                                          Engine::Serialization::LoadErrors&)) {
    Engine::Serialization::LoadErrors errors;
    // A text that reads but lists nothing still counts as read: it gives an empty offer and does
    // not fall back to the authored one.
    if (auto records = read(live, errors)) return std::move(*records);
    if (authored) {
        Engine::Serialization::LoadErrors authoredErrors;
        if (auto records = read(authored->ShopItemDatas, authoredErrors)) {
            Engine::Log::Warning("Shop: the remote " + std::string(what) + " do not read (" + FirstReason(errors) +
                                 "); the authored ones are offered.");
            return std::move(*records);
        }
        // Appended after the live text's errors, so FirstReason still names the live text's reason
        // when it has one.
        errors.insert(errors.end(), authoredErrors.begin(), authoredErrors.end());
    }
    Engine::Log::Error("Shop: neither the remote nor the authored " + std::string(what) + " read (" +
                       FirstReason(errors) + "); none are offered.");
    return {};
}

// Warns when a list holds more records than the shop has cards for them.
void WarnBeyondCards(std::size_t records, std::size_t cards, std::string_view what) {
    // Must return before the subtraction below, which would wrap around on unsigned sizes. Five
    // records for three cards report that the last 2 are not offered.
    if (records <= cards) return;
    Engine::Log::Warning("Shop: ShopItemDatas lists " + std::to_string(records) + " " + std::string(what) +
                         " but the shop has " + std::to_string(cards) + " cards for them; the last " +
                         std::to_string(records - cards) + " are not offered.");
}

} // namespace

void ShopManager::FindReferences() {
    Engine::Scene& scene = GetScene();
    Game::Main::FillFromScene(scene, coinSystemBehaviour, "ShopManager", "coinSystemBehaviour");
    Game::Main::FillFromScene(scene, _coinShopPopup, "ShopManager", "_coinShopPopup");
    Game::Main::FillFromScene(scene, _localDB, "ShopManager", "_localDB");
}

void ShopManager::Start() { SetUp(); }

void ShopManager::OnDestroy() {
    // Cancels the token SetUp waits on, so that it does not go on to fill cards for a destroyed
    // manager.
    _lifetime.Cancel();
    // The cards may be torn down in the same pass; their memory lasts until the pass ends.
    for (const auto& card : _subscribed)
        if (auto* bundle = card.Unchecked()) bundle->Purchased.Unsubscribe(this, &ShopManager::OnBundlePurchased);
    // Holds only the cards InitializeCards subscribed to, not every authored one.
    _subscribed.clear();
}

// Everything after the second wait runs without another suspension, so the cards, the popup and
// the hiding of owned bundles are done in one go.
Engine::Task ShopManager::SetUp() {
    Engine::TaskScheduler& tasks = GetTasks();
    const Engine::CancellationToken lifetime = _lifetime.Token();
    co_await tasks.EndOfFrame(lifetime);
    co_await tasks.WaitUntil([] { return Game::CorvaneSDK::CorvaneSDK::IsReady(); }, lifetime);
    remoteDataContainer = &Game::CorvaneSDK::CorvaneSDK::Instance()->RemoteData();
    // One copy of the text serves both reads below, so the two lists come from the same remote
    // value.
    const std::string live = remoteDataContainer ? remoteDataContainer->ShopItemDatas : std::string();
    // Each list falls back on its own: a bad field in a coin pack brings in the authored packs
    // without touching the bundles.
    _shopItemDatas = ReadOffers(live, _authoredRemoteData.Get(), "coin packs", ShopItemDataJsonHelper::FromJson);
    _bundleDatas = ReadOffers(live, _authoredRemoteData.Get(), "bundles", Game::Shop::BundleDataJsonHelper::FromJson);
    InitializeCards();
    if (auto* popup = _coinShopPopup.Get()) popup->Initialize(_shopItemDatas);
    // Without a loaded record nothing is known to be owned, and the bundle cards stay as they are.
    if (auto* localDB = _localDB.Get(); localDB && localDB->GameData())
        HideOwnedBundles(localDB->GameData()->CoinMultiplierType);
    // Set last, so it is true only after the cards and the popup have been given their data.
    _isSetUp = true;
}

void ShopManager::InitializeCards() {
    Game::CurrencySystem::CoinSystemBehaviour* coins = coinSystemBehaviour.Get();
    WarnBeyondCards(_shopItemDatas.size(), _gemBundles.size(), "coin packs");
    // Record i goes to card i. An empty card slot still uses up its record; the records after it
    // do not move forward.
    for (std::size_t i = 0; i < _shopItemDatas.size() && i < _gemBundles.size(); ++i)
        if (auto* card = _gemBundles[i].Get()) card->Initialize(_shopItemDatas[i], coins);
    WarnBeyondCards(_bundleDatas.size(), _bundles.size(), "bundles");
    for (std::size_t i = 0; i < _bundleDatas.size() && i < _bundles.size(); ++i) {
        auto* card = _bundles[i].Get();
        if (!card) continue;
        card->Initialize(_bundleDatas[i], coins);
        // Pairs with the Unsubscribe in OnDestroy; a card subscribed here must also enter
        // _subscribed, or it would keep a handler to a destroyed manager.
        card->Purchased.Subscribe(this, &ShopManager::OnBundlePurchased);
        _subscribed.emplace_back(card);
    }
}

// The argument is the bundle's multiplier text; one that matches neither constant hides nothing.
void ShopManager::OnBundlePurchased(const std::string& multiplier) {
    if (multiplier == X2_CoinMultiplierType) HideBundles(1);
    if (multiplier == X3_CoinMultiplierType) HideBundles(2);
}

// Applies at set-up the same counts that OnBundlePurchased applies after a purchase, so both
// mappings have to change together.
void ShopManager::HideOwnedBundles(Game::DB::CoinMultiplierType owned) {
    if (owned == Game::DB::CoinMultiplierType::Double) HideBundles(1);
    if (owned == Game::DB::CoinMultiplierType::Triple) HideBundles(2);
}

// Hides the first `count` cards, which relies on the x2 card standing before the x3 card in
// _bundles: 1 removes x2 and leaves x3 as an upgrade, 2 removes both. The second bound covers a
// list shorter than `count`.
void ShopManager::HideBundles(std::size_t count) {
    for (std::size_t i = 0; i < count && i < _bundles.size(); ++i)
        if (auto* card = _bundles[i].Get()) Game::UISystem::SetActiveIfNeeded(card->GetGameObject(), false);
    // Checked after the loop above so that it sees the new states, and over the whole list, since
    // a card past `count` may still need the heading.
    const bool cardShown = std::any_of(_bundles.begin(), _bundles.end(), [](const auto& card) {
        const auto* shown = card.Get();
        return shown && shown->GetGameObject().ActiveSelf();
    });
    if (auto* heading = _bundlesHeading.Get(); heading && !cardShown) Game::UISystem::SetActiveIfNeeded(*heading, false);
}
