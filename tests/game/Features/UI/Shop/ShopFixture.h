#pragma once
// A small scene of the shop's pieces over fake services: the publisher-services facade, the
// player record, the coin system, the platform store, and as many coin-pack and bundle cards as a
// test asks for, each selling a product; the shop manager set up over them; templates of the
// game placed on request.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/fake/FakeServices.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Shop/GemBundle.h"
#include "game/Features/UI/Shop/PlatformStore.h"
#include "game/Features/UI/Shop/PurchasableProduct.h"
#include "game/Features/UI/Shop/ShopBundleBehaviour.h"
#include "game/Features/UI/Shop/ShopManager.h"
#include "engine/serialization/AssetDatabase.h"
#include "game/GameAssets.h"
#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ShopTesting {

/// The shop text of `packs` coin packs and `bundles` bundles ("x2" first), pack i granting
/// 100 x (i + 1) gold with picture i % 3.
inline std::string ShopText(int packs, int bundles) {
    std::string text = R"({"Gems":[)";
    for (int i = 0; i < packs; ++i)
        text += std::string(i ? "," : "") + R"({"Product":{"Id":)" + std::to_string(i) + R"(,"CoinType":"Coin","Amount":)" +
                std::to_string(100 * (i + 1)) + R"(,"DefaultPrice":0.99,"IconType":)" + std::to_string(i % 3) + "}}";
    text += R"(],"Bundles":[)";
    for (int i = 0; i < bundles; ++i)
        text += std::string(i ? "," : "") + R"({"Product":{"Id":)" + std::to_string(i) + R"(,"CoinMultiplierType":")" +
                (i == 0 ? "x2" : i == 1 ? "x3" : "x4") + R"(","BundleName":"Bundle )" + std::to_string(i) + R"("}})";
    return text + "]}";
}

class ShopTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    void TearDown() override { TearDownScene(); }
    void TearDownScene() {
        scene.reset();
        fakes.reset();
        EXPECT_TRUE(Game::Main::BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }
    /// Tears the scene down and starts an empty one, with fresh fakes, for the next case of a table.
    void Restart() {
        TearDownScene();
        scene = std::make_unique<Engine::Scene>();
        fakes = std::make_unique<Engine::Services::FakeServices>(scene->Tasks());
        packs.clear();
        bundles.clear();
        log.Clear();
    }

    /// Builds the scene: one coin-pack card per entry of `packProducts` and one bundle card per
    /// entry of `bundleProducts` (each selling that product), in that order; `more` adds objects in
    /// the same load. The record is read from the data folder.
    void Build(const std::vector<std::string>& packProducts, const std::vector<std::string>& bundleProducts,
               const std::function<void()>& more = nullptr) {
        fakes->store->prices = {{"coins_small", "$0.99"}, {"coins_medium", "$2.99"}, {"coins_large", "$7.99"},
                               {"bundle_x2", "$4.99"}, {"bundle_x3", "$9.99"}};
        scene->System<Engine::Tweening::TweenManager>().Init();
        scene->BeginLoad();
        scene->CreateObject("CorvaneSDK").AddComponent<Game::CorvaneSDK::CorvaneSDK>(
            fakes->Bundle(), *CorvaneSDKTesting::DistinctSettings(), container);
        scene->CreateObject("PlatformStore").AddComponent<Game::Shop::PlatformStore>(fakes->store, fakes->reviewService);
        localDB = &scene->CreateObject("LocalDB").AddComponent<Game::DB::LocalDB>();
        localDB->LoadGameData();
        coins = &scene->CreateObject("CoinSystem").AddComponent<Game::CurrencySystem::CoinSystemBehaviour>();
        coins->SetContext(localDB->GameData().get());
        std::vector<Engine::Ref<Game::Shop::GemBundle>> packRefs;
        for (std::size_t i = 0; i < packProducts.size(); ++i) {
            Engine::GameObject& card = scene->CreateObject("Pack" + std::to_string(i));
            card.AddComponent<Game::Shop::PurchasableProduct>().SetProductId(packProducts[i]);
            packs.push_back(&card.AddComponent<Game::Shop::GemBundle>());
            packRefs.emplace_back(packs.back());
        }
        std::vector<Engine::Ref<Game::Shop::ShopBundleBehaviour>> bundleRefs;
        for (std::size_t i = 0; i < bundleProducts.size(); ++i) {
            Engine::GameObject& card = scene->CreateObject("Bundle" + std::to_string(i));
            card.AddComponent<Game::Shop::PurchasableProduct>().SetProductId(bundleProducts[i]);
            bundles.push_back(&card.AddComponent<Game::Shop::ShopBundleBehaviour>());
            bundleRefs.emplace_back(bundles.back());
        }
        shop = &scene->CreateObject("ShopManager").AddComponent<ShopManager>();
        shop->SetReferences(std::move(packRefs), std::move(bundleRefs), AuthoredRemoteData());
        if (more) more();
        // As start-up does once everything is in the scene: the coin manager finds its popup.
        coins->Construct();
        shop->FindReferences();
        scene->EndLoad();
    }

    /// The shipped authored defaults of the remote values.
    static Game::CorvaneSDK::Firebase::RemoteDataContainer* AuthoredRemoteData() {
        return Game::GameAssets().Find<Game::CorvaneSDK::Firebase::RemoteDataContainer>(
            Game::CorvaneSDK::Firebase::RemoteDataContainer::kAssetPath);
    }
    /// A template of the game at `path`, made in the scene.
    Engine::GameObject* Place(std::string_view path) { return Game::InstantiateTemplate(*scene, path); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Tick(kFrame);
    }
    /// Ticks until `done` holds, at most `limit` frames; answers whether it came to hold.
    template <class Done>
    bool TickUntil(Done done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) scene->Tick(kFrame);
        return done();
    }
    bool ShopSetUp() { return TickUntil([this] { return shop->IsSetUp(); }); }
    Game::DB::GameData& Record() { return *localDB->GameData(); }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture log;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    std::unique_ptr<Engine::Services::FakeServices> fakes = std::make_unique<Engine::Services::FakeServices>(scene->Tasks());
    std::shared_ptr<Game::CorvaneSDK::Firebase::RemoteDataContainer> container = CorvaneSDKTesting::AuthoredValues();
    Game::DB::LocalDB* localDB = nullptr;
    Game::CurrencySystem::CoinSystemBehaviour* coins = nullptr;
    ShopManager* shop = nullptr;
    std::vector<Game::Shop::GemBundle*> packs;
    std::vector<Game::Shop::ShopBundleBehaviour*> bundles;
};

} // namespace ShopTesting
