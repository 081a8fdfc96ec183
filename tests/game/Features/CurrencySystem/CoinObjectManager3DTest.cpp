// The 3D coins of departed enemies: the pool that grows when every coin is busy, the two hops,
// the flight to the counter's screen point on the "CoinOnTop" layer, and the gold coin added on
// arrival.
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/CurrencySystem/CoinObjectManager3D.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameLayers.h"
#include "game/GameTypes.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using CurrencyTesting::BalanceEvents;
using CurrencyTesting::Journal;
using Game::CurrencySystem::CoinManager;
using Game::CurrencySystem::CoinObjectManager3D;
using Game::DB::CoinMultiplierType;
using Game::Main::BusSystem;

constexpr float kFrame = 1.0f / 60.0f;
// Has to match "_groundY" in the manager's document in SetUp.
constexpr float kGroundY = 0.25f;
// Has to match the position of the "Target" child in the document; x and y are read as a screen
// point.
constexpr glm::vec2 kCounter{270.0f, 900.0f}; // near the top of the 540 x 960 frame

/// A manager of ten coins with a wait of half a second and a slow flight, under a main camera
/// behind and above the lane, over a record with the Double multiplier and 20 gold.
class CoinObjectManager3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        // Layer names are shared by the whole process, so an earlier test may have named this one
        // already; its number is then reused. A negative answer means the name is not known.
        coinLayer = Engine::Layers::NameToLayer("CoinOnTop");
        if (coinLayer < 0) {
            coinLayer = 30;
            ASSERT_TRUE(Engine::Layers::SetLayerName(coinLayer, "CoinOnTop"));
            // Remembered so that TearDown undoes the naming only when this fixture did it.
            namedLayer = true;
        }
        // The smallest prefab a coin needs here, a mesh without a script: moving it is left to the
        // manager.
        database.AddText("coin3d.json", R"({"guid": "00000000-0000-0000-0000-00000000c301", "type": "Template",
            "name": "Coin3D", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Cylinder"}}]})");
        // The half second of waiting and the slow flight leave enough frames to look at the coin
        // between its landing, its take-off and its change of layer.
        database.AddText("coins3d.json", R"({"guid": "00000000-0000-0000-0000-00000000c302", "type": "Template",
            "name": "Coins3D", "components": [{"type": "CoinObjectManager3D", "fields": {
                "_coinPrefab": "coin3d.json", "_target": "Coins3D/Target", "_groundY": 0.25,
                "_durationToWaitBeforeGoingTarget": 0.5, "_reachTargetSpeed": 4}}],
            "children": [{"name": "Target", "transform": {"position": [270, 900, 0]}}]})");
        // Run after both texts are in, because the manager's document refers to the coin's by
        // path.
        const auto errors = database.Resolve();
        ASSERT_TRUE(errors.empty()) << errors.front().Line();

        auto& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 8.0f, -10.0f});
        cameraObject.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();

        // One gold per coin under Double is 2, so the first arrival takes the balance from 20 to
        // 22.
        gameData.GoldCoins = 20;
        gameData.CoinMultiplierType = CoinMultiplierType::Double;
        manager = Engine::Serialization::Instantiate(*database.FindTemplate("coins3d.json"), *scene)
                      .GetComponent<CoinObjectManager3D>();
        ASSERT_NE(manager, nullptr);
        manager->SetCoinManager(&coinManager);
    }

    void TearDown() override {
        // The components hold a pointer to coinManager, a member that would be destroyed before
        // the scene, so the scene is ended first.
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
        if (namedLayer) {
            // Clearing removes the game's other layer names as well, so NameLayers puts the usual
            // ones back for the tests that follow.
            Engine::Layers::ClearGameLayers();
            Game::GameLayers::NameLayers();
        }
    }

    /// The coins in creation order (the manager's children after the target).
    std::vector<Engine::GameObject*> Coins() const {
        // A snapshot: a coin added later is not in it, so a test has to ask again after the pool
        // may have grown.
        std::vector<Engine::GameObject*> coins;
        for (Engine::Transform* child : manager->GetTransform().Children())
            if (child->GetGameObject().Name() != "Target") coins.push_back(&child->GetGameObject());
        return coins;
    }
    static int ActiveCount(const std::vector<Engine::GameObject*>& coins) {
        int active = 0;
        for (const auto* coin : coins) active += coin->ActiveSelf() ? 1 : 0;
        return active;
    }
    void Seconds(float seconds) {
        // Rounds instead of cutting off, because 0.25 divided by the float frame time may come out
        // just under 15 and lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene->Tick(kFrame);
    }
    /// Ticks until `coin` goes back to the pool; false if it never does.
    bool RunUntilReturned(const Engine::GameObject& coin) {
        // The limit of 1200 frames is 20 seconds of game time. A coin that is already inactive
        // returns true without a tick.
        for (int frame = 0; frame < 1200 && coin.ActiveSelf(); ++frame) scene->Tick(kFrame);
        return !coin.ActiveSelf();
    }

    int coinLayer = -1;
    bool namedLayer = false;
    Engine::Serialization::AssetDatabase database{Engine::Serialization::TypeRegistry::Global()};
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Engine::Camera* camera = nullptr;
    Game::DB::GameData gameData;
    CoinManager coinManager{CoinManager::LabelRef(), CoinManager::LabelRef(), CoinManager::LabelRef(),
                            CoinManager::PopupRef(), gameData};
    CoinObjectManager3D* manager = nullptr;
};

TEST_F(CoinObjectManager3DTest, PoolGrowsByOneWhenEveryCoinIsBusyAndNeverShrinks) {
    auto coins = Coins();
    ASSERT_EQ(coins.size(), 10u);
    EXPECT_EQ(ActiveCount(coins), 0);
    // Idle coins wait on the default layer; the layer on top is given to a coin in flight.
    for (const auto* coin : coins) EXPECT_EQ(coin->Layer(), Engine::Layers::kDefault);

    BusSystem::CallEnemyKilled({0.0f, 1.0f, 5.0f});
    EXPECT_TRUE(coins[0]->ActiveSelf()) << "the first idle coin in order is taken";
    EXPECT_EQ(ActiveCount(coins), 1);

    // Kills 1 to 9 bring the number of busy coins to ten. No frame runs in between, so none can
    // come back and be taken twice.
    for (int kill = 1; kill < 10; ++kill) BusSystem::CallEnemyKilled({0.0f, 1.0f, 5.0f});
    EXPECT_EQ(ActiveCount(coins), 10);
    BusSystem::CallEnemyKilled({0.0f, 1.0f, 5.0f});
    // Read again because the first list still holds ten pointers.
    coins = Coins();
    ASSERT_EQ(coins.size(), 11u) << "an eleventh kill with ten coins in flight makes an eleventh coin";
    EXPECT_TRUE(coins[10]->ActiveSelf());

    // Waiting for one coin moves the others as well, so later passes may find theirs already back.
    for (const auto* coin : coins) ASSERT_TRUE(RunUntilReturned(*coin));
    EXPECT_EQ(Coins().size(), 11u);
    // Eleven arrivals of 2 gold each on top of 20 make 42.
    EXPECT_EQ(gameData.GoldCoins, 20 + 11 * 2) << "each arriving coin adds one gold, multiplied";
}

TEST_F(CoinObjectManager3DTest, CoinHopsBesideTheLaneWaitsThenFliesToTheCounterOnTopAndAddsGold) {
    Journal journal;
    BalanceEvents events(journal);
    // The kill lies off the middle at x 0.7 so that a landing measured from the kill would differ
    // from one at a fixed world position.
    BusSystem::CallEnemyKilled({0.7f, 1.0f, 5.0f});
    Engine::GameObject& coin = *Coins()[0];
    Engine::Transform& transform = coin.GetTransform();
    EXPECT_EQ(transform.Position(), glm::vec3(0.7f, 1.0f, 5.0f));

    Seconds(0.5f);
    // Either sign is accepted because the side is chosen at random; the landing is at 2.5, not at
    // 0.7 plus or minus 2.5.
    EXPECT_NEAR(std::abs(transform.Position().x), 2.5f, 1e-3f) << "first landing, on either side";
    EXPECT_NEAR(transform.Position().y, kGroundY, 1e-3f);
    Seconds(0.25f);
    const glm::vec3 landing = transform.Position();
    // 2.5 * 4 / 3 = 10 / 3, reached by the shorter second hop of a quarter second.
    EXPECT_NEAR(std::abs(landing.x), 10.0f / 3.0f, 1e-3f) << "second landing, a third further out";
    EXPECT_NEAR(landing.y, kGroundY, 1e-3f);
    EXPECT_NEAR(std::abs(glm::dot(transform.Up(), glm::vec3(0, 1, 0))), 1.0f, 1e-3f) << "two whole spins about z";

    // The wait: the coin rests on the default layer.
    Seconds(0.45f);
    // 27 of the wait's 30 frames have passed, and the coin must not have moved by even a rounding
    // error.
    EXPECT_EQ(transform.Position(), landing);
    EXPECT_EQ(coin.Layer(), Engine::Layers::kDefault);
    // Steps to the first frame of movement instead of assuming its number, as rounding may move it
    // by a frame. The limit of 30 ends the loop if the flight never starts.
    int frames = 0;
    while (transform.Position() == landing && frames++ < 30) scene->Tick(kFrame);
    ASSERT_NE(transform.Position(), landing) << "the flight starts after the wait";
    EXPECT_EQ(coin.Layer(), Engine::Layers::kDefault) << "not on top yet";
    // 15 more frames take the flight past the 0.2 s at which the layer changes.
    Seconds(0.25f);
    EXPECT_EQ(coin.Layer(), coinLayer) << "on top 0.2 s into the flight";
    EXPECT_TRUE(journal.empty()) << "no gold before arrival";

    ASSERT_TRUE(RunUntilReturned(coin));
    // The z of a screen point is its distance in front of the camera. Using the landing's depth
    // turns the flat counter position into one definite point in the world.
    const float depth = camera->WorldToScreenPoint(landing).z;
    const glm::vec3 end = camera->ScreenToWorldPoint({kCounter.x, kCounter.y, depth});
    // The coin is inactive by now but still stands where it arrived, so its position can be read
    // after its return.
    EXPECT_NEAR(glm::distance(transform.Position(), end), 0.0f, 1e-3f) << "the counter's screen point at the coin's depth";
    EXPECT_NEAR(glm::dot(transform.Up(), camera->GetTransform().Forward()), 1.0f, 1e-3f)
        << "up turned along the camera's forward";
    // One event in the whole journal: the gold came once, on arrival, and 1 doubled on top of 20
    // is 22.
    EXPECT_EQ(journal, (Journal{"GoldChanged 22"}));
    EXPECT_EQ(gameData.GoldCoins, 22);
}

TEST_F(CoinObjectManager3DTest, ArrivalWithoutACurrencyModelReturnsTheCoinAndLogsTheLostGold) {
    manager->SetCoinManager(nullptr);
    Engine::LogCapture log;
    BusSystem::CallEnemyKilled({0.0f, 1.0f, 5.0f});
    // The coin has to come back even without a model; otherwise it would stay busy and the pool
    // would grow with later kills.
    ASSERT_TRUE(RunUntilReturned(*Coins()[0]));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "its gold coin was not added"));
    // The record is untouched, so the lost gold shows in the log alone.
    EXPECT_EQ(gameData.GoldCoins, 20);
}

} // namespace
