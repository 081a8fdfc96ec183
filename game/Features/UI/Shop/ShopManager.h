#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/CoinMultiplierType.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/GlobalPopups/CoinShopPopup.h"
#include "game/Features/UI/Shop/Bundle.h"
#include "game/Features/UI/Shop/GemBundle.h"
#include "game/Features/UI/Shop/ShopBundleBehaviour.h"
#include "game/Features/UI/Shop/ShopItemData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Sets the shop's offers up from the remote text ShopItemDatas once the publisher services are
/// ready: record i goes to card i of each list (the coin packs, then the bundles, "x2" first),
/// the coin packs fill the coin shop popup, and the bundles the player owns are hidden.
///
/// The remote text is outside input: a list that does not read falls back to the authored
/// default with a warning, records beyond the cards are left out with a warning, and every step
/// of the set-up runs whatever the one before found.
class ShopManager final : public Engine::Component {
public:
    static constexpr std::string_view CoinCoinType = "Coin";
    static constexpr std::string_view GemCoinType = "Gem";
    static constexpr std::string_view X2_CoinMultiplierType = "x2";
    static constexpr std::string_view X3_CoinMultiplierType = "x3";

    /// Fills the references across templates: the coin system, the coin shop popup and the
    /// player record, from the first object of each type in the scene.
    void FindReferences();
    /// Code-built scenes set what a document would: the card lists, in scene order, and the
    /// authored defaults.
    void SetReferences(std::vector<Engine::Ref<Game::Shop::GemBundle>> gemBundles,
                       std::vector<Engine::Ref<Game::Shop::ShopBundleBehaviour>> bundles,
                       Game::CorvaneSDK::Firebase::RemoteDataContainer* authoredRemoteData) {
        _gemBundles = std::move(gemBundles);
        _bundles = std::move(bundles);
        _authoredRemoteData = authoredRemoteData;
    }
    /// Whether the set-up has run to its end, whatever it found.
    bool IsSetUp() const { return _isSetUp; }

    static void Describe(Engine::Serialization::TypeBuilder<ShopManager>& type) {
        type.Field("_bundles", &ShopManager::_bundles);
        type.Field("_gemBundles", &ShopManager::_gemBundles);
        type.Field("_authoredRemoteData", &ShopManager::_authoredRemoteData);
        type.Field("_bundlesHeading", &ShopManager::_bundlesHeading);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task SetUp();
    void InitializeCards();
    void OnBundlePurchased(const std::string& multiplier);
    /// Hides the first `count` bundle cards (as many as there are), and their heading once no
    /// card is left under it.
    void HideBundles(std::size_t count);
    void HideOwnedBundles(Game::DB::CoinMultiplierType owned);

    Engine::Ref<Game::CurrencySystem::CoinSystemBehaviour> coinSystemBehaviour;
    std::vector<Engine::Ref<Game::Shop::ShopBundleBehaviour>> _bundles;
    std::vector<Engine::Ref<Game::Shop::GemBundle>> _gemBundles;
    Engine::Ref<Engine::GameObject> _bundlesHeading;
    std::vector<Game::Shop::BundleDataRef> _bundleDatas;
    std::vector<ShopItemData> _shopItemDatas;
    /// The live values, from the publisher services once they are ready.
    const Game::CorvaneSDK::Firebase::RemoteDataContainer* remoteDataContainer = nullptr;
    /// The authored defaults, for a remote text that does not read.
    Engine::Ref<Game::CorvaneSDK::Firebase::RemoteDataContainer> _authoredRemoteData;
    Engine::Ref<Game::UISystem::CoinShopPopup> _coinShopPopup;
    Engine::Ref<Game::DB::LocalDB> _localDB;
    /// The bundle cards OnBundlePurchased was subscribed to.
    std::vector<Engine::Ref<Game::Shop::ShopBundleBehaviour>> _subscribed;
    bool _isSetUp = false;
    Engine::CancellationSource _lifetime;
};
