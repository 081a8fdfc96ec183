// The coin feature's scene component: what Construct finds, builds and hands on.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/CurrencySystem/ICoinManagerUser.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"

#include <gtest/gtest.h>

namespace {

using CurrencyTesting::FakeCoinLabel;
using CurrencyTesting::FakeCoinOffersPopup;
using CurrencyTesting::Journal;
using Game::CurrencySystem::CoinManager;
using Game::CurrencySystem::CoinSystemBehaviour;
using Game::CurrencySystem::ICoinLabel;
using Game::CurrencySystem::ICoinManagerUser;
using Engine::Serialization::InterfaceRef;

/// Keeps the manager it is handed, as the floating coin effect does.
class FakeCoinEffect : public Engine::Component, public ICoinManagerUser {
public:
    // Stores the pointer without using it, so a test can compare it with the manager that
    // Construct built.
    void SetCoinManager(CoinManager* coinManager) override { received = coinManager; }
    CoinManager* received = nullptr;
};

class CoinSystemBehaviourTest : public ::testing::Test {
protected:
    // A new player's record holds 10 gems, 20 gold and 20 silver, the balances the tests below
    // count from.
    CoinSystemBehaviourTest() { gameData = Game::DB::GameData::NewPlayer(); }

    Engine::Scene scene;
    // Depends on scene being declared above it, as members are initialised in order of
    // declaration.
    CoinSystemBehaviour& coins = scene.CreateObject("CoinSystem").AddComponent<CoinSystemBehaviour>();
    Game::DB::GameData gameData;
    Journal journal;
};

TEST_F(CoinSystemBehaviourTest, ConstructBuildsTheManagerShowsTheBalancesAndHandsItToTheCoinEffect) {
    auto& bar = scene.CreateObject("TopBar");
    auto& gems = bar.AddComponent<FakeCoinLabel>();
    auto& gold = bar.AddComponent<FakeCoinLabel>();
    auto& silver = bar.AddComponent<FakeCoinLabel>();
    // Each label needs its journal before Construct, which writes the balances to the labels at
    // once.
    gems.Use(journal, "gems");
    gold.Use(journal, "gold");
    silver.Use(journal, "silver");
    auto& effect = scene.CreateObject("CoinEffect").AddComponent<FakeCoinEffect>();
    // The popup waits closed: an inactive object is still found.
    auto& popupObject = scene.CreateObject("CoinOffers");
    popupObject.AddComponent<FakeCoinOffersPopup>().Use(journal);
    popupObject.SetActive(false);

    // The three labels sit on one object and share a type, so the references have to name the
    // exact component; the journal's names would reveal a swap.
    coins.SetLabels(InterfaceRef<ICoinLabel>(&gems), InterfaceRef<ICoinLabel>(&gold), InterfaceRef<ICoinLabel>(&silver));
    coins.SetCoinEffect(InterfaceRef<ICoinManagerUser>(&effect));
    // The record has to be set before Construct, which builds the manager on it.
    coins.SetContext(&gameData);
    EXPECT_EQ(coins.GetCoinManager(), nullptr);
    coins.Construct();

    CoinManager* manager = coins.GetCoinManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(effect.received, manager);
    // Comparing addresses proves that no copy was made, so purchases change the caller's own
    // record.
    EXPECT_EQ(&manager->GameData(), &gameData) << "the manager works on the record it was given";
    // No entry ends in " pop": the first showing of the balances is not animated.
    EXPECT_EQ(journal, (Journal{"gems 10", "gold 20", "silver 20"}));
    journal.clear();
    // 25 asked with 20 in hand leaves 5 missing. The popup was never passed in, so Construct has
    // to have found it in the scene.
    EXPECT_FALSE(manager->TryBuyWithGoldCoins(25));
    // The amount comes before the opening, so the popup has its number when it appears.
    EXPECT_EQ(journal, (Journal{"offers missing 5", "offers open"}));
}

TEST_F(CoinSystemBehaviourTest, WithoutAnyInterfacePiecesTheBalancesStillChange) {
    coins.SetContext(&gameData);
    coins.Construct();
    CoinManager* manager = coins.GetCoinManager();
    ASSERT_NE(manager, nullptr);
    // The refusal has to work with no popup to open.
    EXPECT_FALSE(manager->TryBuyWithGoldCoins(25));
    manager->AddGoldCoins(5);
    // 20 + 5 = 25, which also shows that the refused purchase took nothing.
    EXPECT_EQ(gameData.GoldCoins, 25);
}

TEST_F(CoinSystemBehaviourTest, ConstructWithoutARecordBuildsNothingAndSaysSo) {
    Engine::LogCapture log;
    // SetContext was left out on purpose; Construct must report this and leave the manager null.
    coins.Construct();
    EXPECT_EQ(coins.GetCoinManager(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "before the player record was set"));
}

TEST_F(CoinSystemBehaviourTest, ASecondConstructKeepsTheManagerOthersHold) {
    coins.SetContext(&gameData);
    coins.Construct();
    CoinManager* first = coins.GetCoinManager();
    Engine::LogCapture log;
    coins.Construct();
    // The same address as before: replacing the manager would leave the components that were
    // handed the first one with a dangling pointer.
    EXPECT_EQ(coins.GetCoinManager(), first);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Construct was called again"));
}

} // namespace
