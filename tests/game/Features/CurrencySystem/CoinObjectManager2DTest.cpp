// The rising coins of gold-paying kills: the collected count they add to, the ring of 32 slots,
// the rise and the shrink frame by frame, and the sorting order that restarts with each level.
// Built from the shipped documents under assets/coins.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/AssetsFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Coin2D.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/CurrencySystem/CoinObjectManager2D.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameTypes.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using CurrencyTesting::BalanceEvents;
using CurrencyTesting::Journal;
using Game::CurrencySystem::CoinManager;
using Game::CurrencySystem::CoinObjectManager2D;
using Game::DB::CoinMultiplierType;
using Game::Main::BusSystem;

// One tick of the tests' clock; durations below are turned into frame counts with it, so 0.9 s is
// 54 frames.
constexpr float kFrame = 1.0f / 60.0f;
// Has to equal the number of coins the shipped document creates, since the tests wrap around the
// ring by firing exactly this many kills.
constexpr int kRing = 32;

/// The documents of assets/coins, read into `database` under their paths in the assets folder.
void AddCoinDocuments(Engine::Serialization::AssetDatabase& database) {
    // The shipped folder itself is read, so a changed value in those documents shows up in these
    // tests.
    const auto folder = Engine::IO::LocateAssetsFolder() / "coins";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The key has to keep the "coins/" prefix, because SetUp looks the manager up as
        // "coins/CoinObjectManager2D.json".
        database.AddText("coins/" + entry.path().filename().string(), text.str());
    }
}

/// The shipped coin manager in a scene with a main camera behind the lane, looking down it, and
/// a currency model over a record with the Double multiplier.
class CoinObjectManager2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Resolve and Instantiate: the documents name their components by type,
        // and the database looks those names up in the global registry.
        Game::RegisterGameTypes();
        AddCoinDocuments(database);
        // Resolved once after the whole folder is in, because the directory iterator gives no
        // fixed order and a document may come up before one it refers to.
        const auto errors = database.Resolve();
        // The message is built only when the assertion fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(errors.empty()) << errors.front().Line();
        const auto* document = database.FindTemplate("coins/CoinObjectManager2D.json");
        ASSERT_NE(document, nullptr);

        // The camera comes before the manager because the coins are expected to face it before a
        // single frame has run.
        auto& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 6.0f, -8.0f});
        cameraObject.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();

        // Double makes the counted gold differ from the gold on the coin, so a test can tell which
        // of the two numbers it is looking at.
        gameData.CoinMultiplierType = CoinMultiplierType::Double;
        manager = Engine::Serialization::Instantiate(*document, *scene).GetComponent<CoinObjectManager2D>();
        ASSERT_NE(manager, nullptr);
        // The manager gets a plain pointer to a member of this fixture, which is why TearDown ends
        // the scene while that member is still alive.
        manager->SetCoinManager(&coinManager);
    }

    void TearDown() override {
        // Members are destroyed in reverse order, which would end coinManager before the scene.
        // Resetting the scene here lets the components go first, and lets the next line see what
        // they left subscribed.
        scene.reset();
        // The bus is static and outlives each test, so a leftover handler would be called by a
        // later test's kills on an object that is gone.
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// The pooled coin that serves slot `slot` (instance i is child i of the manager).
    Coin2D& CoinOfSlot(int slot) const {
        // Slots are taken in kill order from 0, so the first kill of a test is served by slot 0
        // and the second by slot 1.
        return *manager->GetTransform().GetChild(static_cast<std::size_t>(slot))->GetGameObject().GetComponent<Coin2D>();
    }
    static const Engine::TextRenderer& Text(const Coin2D& coin) {
        return *coin.GetGameObject().GetComponentInChildren<Engine::TextRenderer>(true);
    }
    static const Engine::MeshRenderer& Picture(const Coin2D& coin) {
        return *coin.GetGameObject().GetComponentInChildren<Engine::MeshRenderer>(true);
    }
    static bool Shown(const Coin2D& coin) { return coin.GetGameObject().ActiveSelf(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Tick(kFrame);
    }

    Engine::Serialization::AssetDatabase database{Engine::Serialization::TypeRegistry::Global()};
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Engine::Camera* camera = nullptr;
    Game::DB::GameData gameData;
    // The labels and the popup are left empty; the model still keeps its count and raises its
    // events without them.
    CoinManager coinManager{CoinManager::LabelRef(), CoinManager::LabelRef(), CoinManager::LabelRef(),
                            CoinManager::PopupRef(), gameData};
    CoinObjectManager2D* manager = nullptr;
};

TEST_F(CoinObjectManager2DTest, PoolHoldsThirtyTwoHiddenCoinsFacingTheCamera) {
    ASSERT_EQ(manager->GetTransform().ChildCount(), static_cast<std::size_t>(kRing));
    for (int slot = 0; slot < kRing; ++slot) {
        const Coin2D& coin = CoinOfSlot(slot);
        EXPECT_FALSE(Shown(coin));
        // Both vectors have length one, so a dot product of 1 means the same direction. The
        // tolerance of 1e-4 allows an angle of about 0.8 degrees.
        const glm::vec3 towardsCamera = glm::normalize(camera->GetTransform().Position() - coin.GetTransform().Position());
        EXPECT_NEAR(glm::dot(coin.GetTransform().Forward(), towardsCamera), 1.0f, 1e-4f);
    }
}

TEST_F(CoinObjectManager2DTest, KillCountsMultipliedGoldWhileItsCoinShowsTheEnemysGold) {
    Journal journal;
    // Subscribes before the kill so that its event lands in the journal, and is declared after the
    // journal so that it unsubscribes before the journal goes.
    BalanceEvents events(journal);
    BusSystem::CallEnemyKilledWithGold({1.0f, 0.0f, 4.0f}, 3);

    // 3 gold doubled is 6. The comparison with the whole journal also proves that the kill raised
    // no other balance event.
    EXPECT_EQ(journal, (Journal{"CollectedCoinsChanged 6"}));
    EXPECT_EQ(coinManager.TemporaryCoins(), 6);
    const Coin2D& coin = CoinOfSlot(0);
    ASSERT_TRUE(Shown(coin));
    // The text is the enemy's own 3, not the 6 that was counted.
    EXPECT_EQ(Text(coin).Text(), "3");
    // Checked before any tick: a kill at height 0 puts the coin at 1.5, and the rise starts from
    // there.
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(1.0f, 1.5f, 4.0f));
    EXPECT_EQ(coin.GetTransform().LocalScale(), glm::vec3(0.0f)) << "it pops in from nothing";

    BusSystem::CallEnemyKilledWithGold({0.0f, 0.0f, 0.0f}, 2);
    // 6 from the first kill plus 2 doubled gives 10, not the 4 just added.
    EXPECT_EQ(journal.back(), "CollectedCoinsChanged 10") << "the event carries the new total";
}

// At 60 frames a second the speed 4 * e^(-2t) falls below 0.65 after about 0.9 s, having risen
// about 1.6; the coin then shrinks away in 0.23 s and its object goes inactive.
TEST_F(CoinObjectManager2DTest, CoinRisesSlowsAndShrinksAway) {
    BusSystem::CallEnemyKilledWithGold({0.0f, 0.0f, 2.0f}, 1);
    const Coin2D& coin = CoinOfSlot(0);
    // Read before the first tick, so the measured rise includes the first and fastest frame.
    const float startY = coin.GetTransform().Position().y;

    int risingFrames = 0;
    float lastY = startY;
    // 120 frames are two seconds, over twice the expected rise, and keep the loop finite if the
    // coin never stops.
    for (int frame = 0; frame < 120; ++frame) {
        scene->Tick(kFrame);
        const float y = coin.GetTransform().Position().y;
        // Exact equality works because a stopped coin is no longer moved at all. The break comes
        // before the counter, so the standing frame is not counted as rising.
        if (y == lastY) break;
        EXPECT_GT(y, lastY);
        lastY = y;
        ++risingFrames;
    }
    // 0.9 s is 54 frames, and the tolerance of two and a half frames accepts 52 to 56.
    EXPECT_NEAR(risingFrames * kFrame, 0.9f, 2.5f * kFrame);
    // Going from speed 4 to 0.65 with a decay of 2 per second covers (4 - 0.65) / 2, about 1.68.
    // Stepping by frames shifts this a little, hence the wide tolerance.
    EXPECT_NEAR(lastY - startY, 1.6f, 0.1f);
    EXPECT_EQ(coin.GetTransform().Position().x, 0.0f);

    // The frame the rise stopped began the shrink.
    int shrinkFrames = 1;
    while (Shown(coin) && shrinkFrames < 60) {
        // Holds on the first pass too, because the frame that ended the rise has already made the
        // coin smaller.
        EXPECT_LT(coin.GetTransform().LocalScale().x, Coin2D::Scale.x);
        scene->Tick(kFrame);
        ++shrinkFrames;
    }
    EXPECT_FALSE(Shown(coin));
    // For a shrink of 0.23 s, which is 13.8 frames, this accepts 13 to 15 frames.
    EXPECT_NEAR(shrinkFrames * kFrame, Coin2D::kScaleDuration, 1.5f * kFrame);
    EXPECT_EQ(coin.GetTransform().Position().y, lastY) << "a stopped coin keeps where it stood";
}

TEST_F(CoinObjectManager2DTest, ThirtyThirdKillRestartsSlotZeroWithItsCoin) {
    // Gives slot i the text i + 1, so slot 0 shows 1 and slot 1 shows 2. No frame runs in between,
    // so the 32 coins start level with each other.
    for (int kill = 0; kill < kRing; ++kill) BusSystem::CallEnemyKilledWithGold({static_cast<float>(kill), 0.0f, 0.0f}, kill + 1);
    Frames(5);
    // A copy, not a reference, since the position is compared again after slot 1 has moved on.
    const glm::vec3 secondBefore = CoinOfSlot(1).GetTransform().Position();

    // Kill number 33 has index 32, and 32 modulo 32 is slot 0, although the coin there is still
    // rising.
    BusSystem::CallEnemyKilledWithGold({-5.0f, 0.0f, 7.0f}, 99);
    const Coin2D& reused = CoinOfSlot(0);
    EXPECT_EQ(reused.GetTransform().Position(), glm::vec3(-5.0f, 1.5f, 7.0f)) << "it jumps to the new kill point";
    EXPECT_EQ(Text(reused).Text(), "99");
    // The neighbouring slot keeps its text, so the restart touched slot 0 alone.
    EXPECT_EQ(Text(CoinOfSlot(1)).Text(), "2");
    EXPECT_EQ(manager->GetTransform().ChildCount(), static_cast<std::size_t>(kRing)) << "the ring never grows";

    // Slot 0 starts its rise again at full speed while slot 1 is already slower.
    Frames(1);
    const float risenAgain = reused.GetTransform().Position().y - 1.5f;
    const float secondRise = CoinOfSlot(1).GetTransform().Position().y - secondBefore.y;
    // With speed 4 * e^(-2t), the restarted coin rises about 4 / 60 = 0.067 in this frame. Slot 1
    // is five frames in, at a speed near 3.4, and rises about 0.056.
    EXPECT_GT(risenAgain, secondRise);
}

TEST_F(CoinObjectManager2DTest, RetakingASlotWhoseCoinIsShrinkingKeepsTheCoinShown) {
    BusSystem::CallEnemyKilledWithGold({0.0f, 0.0f, 0.0f}, 1);
    const Coin2D& coin = CoinOfSlot(0);
    float lastY = coin.GetTransform().Position().y;
    // Runs until the first frame without movement, which is the frame in which the shrink began.
    for (int frame = 0; frame < 120; ++frame) {
        scene->Tick(kFrame);
        if (coin.GetTransform().Position().y == lastY) break;
        lastY = coin.GetTransform().Position().y;
    }
    // With the frame that ended the loop, the shrink is about four frames or 0.07 s old, well
    // short of its end, so the coin is smaller but still shown.
    Frames(3);
    ASSERT_TRUE(Shown(coin));
    ASSERT_LT(coin.GetTransform().LocalScale().x, Coin2D::Scale.x) << "the shrink is under way";

    // Thirty-one kills fill slots 1 to 31; the next takes slot 0 back in mid-shrink.
    for (int kill = 0; kill < kRing; ++kill) BusSystem::CallEnemyKilledWithGold({0.0f, 0.0f, 3.0f}, 5);
    // Half a second is longer than the whole shrink, so a shrink left running would have hidden
    // the coin by now. It is also shorter than the new rise of about 0.9 s, so the coin has no
    // reason of its own to shrink yet.
    Frames(30);
    EXPECT_TRUE(Shown(coin)) << "the cancelled shrink must not hide it";
    // Full size again shows that the new pop-in replaced the old shrink and ran to its end.
    EXPECT_EQ(coin.GetTransform().LocalScale(), Coin2D::Scale);
}

TEST_F(CoinObjectManager2DTest, SortingOrderCountsUpAndRestartsAtOneHundredOnLevelStart) {
    BusSystem::CallEnemyKilledWithGold({}, 1);
    BusSystem::CallEnemyKilledWithGold({}, 1);
    // The counter starts at 0 and goes up by one with each coin.
    EXPECT_EQ(Text(CoinOfSlot(0)).SortingOrder(), 0) << "before the first level start of a run";
    EXPECT_EQ(Text(CoinOfSlot(1)).SortingOrder(), 1);

    // Restarts the sorting order but not the ring: the next two kills still take slots 2 and 3.
    BusSystem::CallLevelStart();
    BusSystem::CallEnemyKilledWithGold({}, 1);
    BusSystem::CallEnemyKilledWithGold({}, 1);
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        // Slot 2 is the first coin after the level start and gets 98 + 2 = 100; slot 3 gets 101.
        EXPECT_EQ(Text(CoinOfSlot(slot)).SortingOrder(), 98 + slot);
        EXPECT_EQ(Picture(CoinOfSlot(slot)).SortingOrder(), 98 + slot) << "picture and text draw together";
    }
}

// The kill subscription lasts from creation to destruction; the rise and the level-start reset
// run only while the component is enabled.
TEST_F(CoinObjectManager2DTest, DisabledManagerStillCountsAndShowsButNothingRises) {
    // Has to come before the level start, which the manager would otherwise hear and answer by
    // setting the order to 100.
    manager->SetEnabled(false);
    BusSystem::CallLevelStart();
    BusSystem::CallEnemyKilledWithGold({0.0f, 0.0f, 0.0f}, 4);
    // 4 gold doubled: the kill is counted although the component is disabled.
    EXPECT_EQ(coinManager.TemporaryCoins(), 8);
    const Coin2D& coin = CoinOfSlot(0);
    EXPECT_TRUE(Shown(coin));
    EXPECT_EQ(Text(coin).SortingOrder(), 0) << "the level start went unheard";
    Frames(10);
    // Exact, because ten frames without the manager's update must not move the coin at all.
    EXPECT_EQ(coin.GetTransform().Position().y, 1.5f);

    // The coin taken while disabled was not lost: it begins its rise with the first frame after
    // enabling.
    manager->SetEnabled(true);
    Frames(1);
    EXPECT_GT(coin.GetTransform().Position().y, 1.5f);
}

TEST_F(CoinObjectManager2DTest, WithoutACurrencyModelTheCoinStillShowsAndTheLossIsLogged) {
    manager->SetCoinManager(nullptr);
    Engine::LogCapture log;
    BusSystem::CallEnemyKilledWithGold({}, 7);
    // The message carries the enemy's 7, not 14, since there is no model to apply the multiplier.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "7 collected coins were not counted"));
    EXPECT_TRUE(Shown(CoinOfSlot(0)));
    // The model that was detached must not have been reached through an old pointer.
    EXPECT_EQ(coinManager.TemporaryCoins(), 0);
}

} // namespace
