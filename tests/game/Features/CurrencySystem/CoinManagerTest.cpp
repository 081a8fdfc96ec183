// The currency model: afford and buy checks, the event and label after every balance change, the
// coin multiplier, the collected coins and their banking, and the purchase grant's delayed count.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using CurrencyTesting::BalanceEvents;
using CurrencyTesting::FakeCoinLabel;
using CurrencyTesting::FakeCoinOffersPopup;
using CurrencyTesting::Journal;
using Game::CurrencySystem::CoinManager;
using Game::DB::CoinMultiplierType;

/// A manager over a record of 10 gems, 20 gold and 20 silver, with three labels and the coin
/// offers popup in a scene; everything they and the hub's balance events hear goes to `journal`.
class CoinManagerTest : public ::testing::Test {
protected:
    // The names given to the labels become the prefix of their journal lines, so one journal shows
    // the order of calls across labels, popup and balance events.
    CoinManagerTest() {
        gameData.Gems = 10;
        gameData.GoldCoins = 20;
        gameData.SilverCoins = 20;
        gems.Use(journal, "gems");
        gold.Use(journal, "gold");
        silver.Use(journal, "silver");
        popup.Use(journal);
    }

    // Passing false gives the manager an empty gold label reference. The manager works on gameData
    // by reference, so a test can change a balance behind its back and the manager sees it.
    CoinManager MakeManager(bool withGoldLabel = true) {
        return CoinManager(CoinManager::LabelRef(&gems), CoinManager::LabelRef(withGoldLabel ? &gold : nullptr),
                           CoinManager::LabelRef(&silver), CoinManager::PopupRef(&popup), gameData);
    }

    // The order of these members matters: they are initialized from top to bottom, the label
    // references need the object, which needs the scene, and the balance events need the journal.
    Engine::Scene scene;
    Engine::GameObject& top = scene.CreateObject("Labels");
    FakeCoinLabel& gems = top.AddComponent<FakeCoinLabel>();
    FakeCoinLabel& gold = top.AddComponent<FakeCoinLabel>();
    FakeCoinLabel& silver = top.AddComponent<FakeCoinLabel>();
    FakeCoinOffersPopup& popup = top.AddComponent<FakeCoinOffersPopup>();
    Game::DB::GameData gameData;
    Journal journal;
    BalanceEvents events{journal};
};

TEST_F(CoinManagerTest, InitializeShowsTheBalancesWithoutAnimationAndRaisesNothing) {
    CoinManager manager = MakeManager();
    EXPECT_TRUE(journal.empty()) << "the constructor only stores";
    manager.Initialize();
    EXPECT_EQ(journal, (Journal{"gems 10", "gold 20", "silver 20"}));
}

TEST_F(CoinManagerTest, AffordTestsCompareWithTheBalanceAndChangeNothing) {
    CoinManager manager = MakeManager();
    struct Case {
        std::function<bool(int)> canAfford;
        int balance;
    };
    const std::vector<Case> cases = {
        {[&](int n) { return manager.CanAffordGems(n); }, 10},
        {[&](int n) { return manager.CanAffordGoldCoin(n); }, 20},
        {[&](int n) { return manager.CanAffordSilverCoin(n); }, 20},
    };
    // The comparison includes equality: with 10 gems a price of 10 passes and 11 fails. A negative
    // price passes, so an afford test alone does not show that something is for sale.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_TRUE(c.canAfford(c.balance)) << "exactly the balance is affordable";
        EXPECT_FALSE(c.canAfford(c.balance + 1));
        EXPECT_TRUE(c.canAfford(-1)) << "a maxed card tests the price -1";
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(gameData.GoldCoins, 20);
}

TEST_F(CoinManagerTest, BuyingTheWholeBalanceLeavesZeroAndTellsItOnceBeforeTheLabel) {
    CoinManager manager = MakeManager();
    EXPECT_TRUE(manager.TryBuyWithGoldCoins(20));
    EXPECT_EQ(gameData.GoldCoins, 0);
    // The balance is written first, then the event, then the label, so a listener that reads the
    // record already finds the new value.
    EXPECT_EQ(journal, (Journal{"GoldChanged 0", "gold 0 pop"}));
}

TEST_F(CoinManagerTest, GoldShortOpensTheCoinOffersWithTheShortfallAndChangesNothing) {
    CoinManager manager = MakeManager();
    EXPECT_FALSE(manager.TryBuyWithGoldCoins(50));
    EXPECT_EQ(gameData.GoldCoins, 20);
    // The shortfall is 50 - 20 = 30, and it is handed to the popup before the popup opens.
    EXPECT_EQ(journal, (Journal{"offers missing 30", "offers open"}));
}

TEST_F(CoinManagerTest, GemAndSilverBuysRemoveOrRefuseWithoutAPopup) {
    CoinManager manager = MakeManager();
    // One more than each balance, 11 of 10 gems and 21 of 20 silver, is refused without an event
    // or a label change. The purchases below leave 10 - 4 = 6 and 20 - 5 = 15.
    EXPECT_FALSE(manager.TryBuyWithGems(11));
    EXPECT_FALSE(manager.TryBuyWithSilverCoins(21));
    EXPECT_TRUE(journal.empty()) << "short of gems or silver shows nothing";
    EXPECT_TRUE(manager.TryBuyWithGems(4));
    EXPECT_TRUE(manager.TryBuyWithSilverCoins(5));
    EXPECT_EQ(gameData.Gems, 6);
    EXPECT_EQ(gameData.SilverCoins, 15);
    EXPECT_EQ(journal, (Journal{"GemsChanged 6", "gems 6 pop", "SilverChanged 15", "silver 15 pop"}));
}

TEST_F(CoinManagerTest, EveryBalanceChangeRaisesItsEventThenRefreshesItsLabel) {
    struct Case {
        std::string name;
        std::function<void(CoinManager&)> change;
        Journal expected;
    };
    // The remove functions do not check affordability, so 20 - 30 gives -10; the check belongs to
    // the TryBuy functions. UpdateGoldCoinsLabel tells and shows the number it is given, not the
    // stored balance. UpdateUi refreshes the gold label without an event, and the last entry
    // changes the balance silently.
    const std::vector<Case> cases = {
        {"AddGems", [](CoinManager& m) { m.AddGems(5); }, {"GemsChanged 15", "gems 15 pop"}},
        {"RemoveGems", [](CoinManager& m) { m.RemoveGems(3); }, {"GemsChanged 7", "gems 7 pop"}},
        {"AddGoldCoins", [](CoinManager& m) { m.AddGoldCoins(5); }, {"GoldChanged 25", "gold 25 pop"}},
        {"RemoveGoldCoinsBelowZero", [](CoinManager& m) { m.RemoveGoldCoins(30); }, {"GoldChanged -10", "gold -10 pop"}},
        {"AddSilverCoins", [](CoinManager& m) { m.AddSilverCoins(2); }, {"SilverChanged 22", "silver 22 pop"}},
        {"RemoveSilverCoins", [](CoinManager& m) { m.RemoveSilverCoins(2); }, {"SilverChanged 18", "silver 18 pop"}},
        {"AddNegativeGold", [](CoinManager& m) { m.AddGoldCoins(-4); }, {"GoldChanged 16", "gold 16 pop"}},
        {"UpdateGoldCoinsLabel", [](CoinManager& m) { m.UpdateGoldCoinsLabel(99); }, {"GoldChanged 99", "gold 99 pop"}},
        {"UpdateUi", [](CoinManager& m) { m.UpdateUi(); }, {"gold 20 pop"}},
        {"WithoutUIUpdate", [](CoinManager& m) { m.AddGoldCoins_WithoutUIUpdate_WithoutMultiplier(7); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives the managers, so the balances are restored by hand for each case.
        // The last case is not followed by a reset, which leaves 20 + 7 = 27 for the check after
        // the loop.
        gameData.Gems = 10;
        gameData.GoldCoins = 20;
        gameData.SilverCoins = 20;
        journal.clear();
        CoinManager manager = MakeManager();
        c.change(manager);
        EXPECT_EQ(journal, c.expected);
    }
    EXPECT_EQ(gameData.GoldCoins, 27) << "the last case adds without telling anyone";
}

TEST_F(CoinManagerTest, TheMultiplierScalesGoldSilverAndCollectedCoinsButNeverGems) {
    struct Case {
        CoinMultiplierType multiplier;
        int factor;
    };
    for (const Case& c : {Case{CoinMultiplierType::None, 1}, Case{CoinMultiplierType::Double, 2},
                          Case{CoinMultiplierType::Triple, 3}}) {
        SCOPED_TRACE(c.factor);
        // Starts from zero balances, so each expected balance is simply the added amount times the
        // factor.
        gameData = {};
        CoinManager manager = MakeManager();
        manager.SetMultiplier(c.multiplier);
        EXPECT_EQ(manager.Multiplier(), c.multiplier);
        journal.clear();
        manager.AddGoldCoins(5);
        manager.AddSilverCoins(5);
        manager.AddGems(5);
        manager.AddTemporaryCoins(3);
        manager.AddTemporaryCoins(3);
        EXPECT_EQ(gameData.GoldCoins, 5 * c.factor);
        EXPECT_EQ(gameData.SilverCoins, 5 * c.factor);
        EXPECT_EQ(gameData.Gems, 5);
        EXPECT_EQ(manager.TemporaryCoins(), 6 * c.factor);
        // The three balance changes before it write two lines each, an event and a label, filling
        // indexes 0 to 5. The two collections add one line each, at 6 and 7, and carry the running
        // total: with Double, first 6 and then 12.
        EXPECT_EQ(journal.at(6), "CollectedCoinsChanged " + std::to_string(3 * c.factor)) << "collected coins have no label";
        EXPECT_EQ(journal.at(7), "CollectedCoinsChanged " + std::to_string(6 * c.factor));
    }
}

TEST_F(CoinManagerTest, BankingAddsTheCollectedCoinsTimesTheFactorTruncatedAndClearsThem) {
    struct Case {
        float multiplier;
        int gold;
    };
    // With 7 collected coins and a factor of 1.5 the product is 10.5, and 20 gold becomes 30
    // because the fraction is dropped, not rounded up.
    for (const Case& c : {Case{1.0f, 27}, Case{2.0f, 34}, Case{1.5f, 30}}) {
        SCOPED_TRACE(c.multiplier);
        gameData.GoldCoins = 20;
        CoinManager manager = MakeManager();
        manager.AddTemporaryCoins(7);
        // Drops the CollectedCoinsChanged line written by the collection above, so the comparison
        // covers the banking alone.
        journal.clear();
        manager.ConvertCoinsTemporaryToPermanent(c.multiplier);
        EXPECT_EQ(gameData.GoldCoins, c.gold);
        EXPECT_EQ(manager.TemporaryCoins(), 0);
        EXPECT_EQ(journal, (Journal{"GoldChanged " + std::to_string(c.gold), "gold " + std::to_string(c.gold) + " pop"}))
            << "banking raises no CollectedCoinsChanged";
    }
}

TEST_F(CoinManagerTest, CoinsNotBankedStayToBeBankedWithTheNextLevels) {
    CoinManager manager = MakeManager();
    manager.SetMultiplier(CoinMultiplierType::Double);
    manager.AddTemporaryCoins(2); // a level left without banking
    manager.SetMultiplier(CoinMultiplierType::None);
    // The first level stores 2 * 2 = 4 and this one 3 * 1 = 3, so banking adds 7 to the 20 gold.
    // Scaling at banking time instead would give 25.
    manager.AddTemporaryCoins(3); // the multiplier of the moment of collection counts
    manager.ConvertCoinsTemporaryToPermanent(1.0f);
    EXPECT_EQ(gameData.GoldCoins, 27);
}

TEST_F(CoinManagerTest, APurchaseGrantIsUsableAtOnceAndToldWhenTheLabelsCountEnds) {
    CoinManager manager = MakeManager();
    // The record is changed directly, after the manager was built. The count from 40 to 140 shows
    // that the starting point is read at the time of the grant.
    gameData.GoldCoins = 40;
    manager.AddGoldCoins_WithoutMultiplier(100);
    EXPECT_EQ(gameData.GoldCoins, 140) << "the balance rises before the count";
    EXPECT_EQ(journal, (Journal{"gold count 40->140 pop after 2.350000"})) << "no event before the count ends";
    // Calling an empty std::function throws, so the test stops here if the label was given no
    // callback.
    ASSERT_TRUE(gold.countEnd);
    manager.AddGems(1); // something else changes meanwhile
    // Moves the balance past the 140 the count was started with. The event must then say 150,
    // which shows that the callback reads the balance when it runs and does not keep the old
    // target.
    gameData.GoldCoins = 150;
    journal.clear();
    gold.countEnd();
    EXPECT_EQ(journal, (Journal{"GoldChanged 150"})) << "the balance at the end of the count is told";
}

TEST_F(CoinManagerTest, AGrantIgnoresTheMultiplierAndAGrantOfNothingStartsNoCount) {
    CoinManager manager = MakeManager();
    manager.SetMultiplier(CoinMultiplierType::Triple);
    // A grant of zero raises no event and touches no label. The grant of 10 after it gives 30,
    // where the triple multiplier would have given 50.
    manager.AddGoldCoins_WithoutMultiplier(0);
    EXPECT_TRUE(journal.empty());
    manager.AddGoldCoins_WithoutMultiplier(10);
    EXPECT_EQ(gameData.GoldCoins, 30);
}

TEST_F(CoinManagerTest, AGrantWithoutAGoldLabelIsToldAtOnce) {
    CoinManager manager = MakeManager(false);
    // With no label there is no end of a count to wait for, so the event has to be raised
    // directly, or listeners would not hear of the 120 gold.
    manager.AddGoldCoins_WithoutMultiplier(100);
    EXPECT_EQ(journal, (Journal{"GoldChanged 120"}));
}

TEST_F(CoinManagerTest, ACountEndingAfterTheManagerIsGoneTellsNothing) {
    {
        // The inner scope destroys the manager while the label still holds the callback. The
        // callback must therefore notice that its manager is gone before it uses any of its
        // members.
        CoinManager manager = MakeManager();
        manager.AddGoldCoins_WithoutMultiplier(5);
    }
    journal.clear();
    ASSERT_TRUE(gold.countEnd);
    gold.countEnd();
    EXPECT_TRUE(journal.empty());
}

TEST_F(CoinManagerTest, LabelsThatAreGoneAreSkipped) {
    CoinManager manager = MakeManager();
    // Destroys the labels and the popup together. The refused purchase then has no popup to open
    // but still returns false, and the later change raises its event without a label line.
    scene.Destroy(top);
    EXPECT_FALSE(manager.TryBuyWithGoldCoins(50));
    manager.AddGoldCoins(5);
    EXPECT_EQ(journal, (Journal{"GoldChanged 25"}));
}

TEST_F(CoinManagerTest, AnUnknownStoredMultiplierAddsNothingAndSaysSo) {
    CoinManager manager = MakeManager();
    // A number outside the enum stands for a damaged stored value. The three scaled additions are
    // dropped with one error each, instead of falling back to a factor of one. Gems and the
    // unmultiplied grant do not consult the multiplier, so they still add 5.
    manager.SetMultiplier(static_cast<CoinMultiplierType>(7));
    Engine::LogCapture log;
    manager.AddGoldCoins(5);
    manager.AddSilverCoins(5);
    manager.AddTemporaryCoins(5);
    EXPECT_EQ(gameData.GoldCoins, 20);
    EXPECT_EQ(gameData.SilverCoins, 20);
    EXPECT_EQ(manager.TemporaryCoins(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the coin multiplier 7 is not None, Double or Triple"));
    manager.AddGems(5);
    manager.AddGoldCoins_WithoutMultiplier(5);
    EXPECT_EQ(gameData.Gems, 15) << "unmultiplied changes still work";
    EXPECT_EQ(gameData.GoldCoins, 25);
}

TEST_F(CoinManagerTest, BalancesStopAtTheEndsOfTheirRange) {
    CoinManager manager = MakeManager();
    manager.SetMultiplier(CoinMultiplierType::Triple);
    // Three times the largest int does not fit in an int, and signed overflow is undefined in C++.
    // The limit therefore has to apply to the multiplication as well as to the sum.
    manager.AddGoldCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(gameData.GoldCoins, std::numeric_limits<int>::max());
    // One step above the lowest int, so removing 5 would pass the lower end; the balance stops
    // there instead of wrapping to a positive number.
    gameData.SilverCoins = std::numeric_limits<int>::min() + 1;
    manager.RemoveSilverCoins(5);
    EXPECT_EQ(gameData.SilverCoins, std::numeric_limits<int>::min());
    manager.AddTemporaryCoins(std::numeric_limits<int>::max());
    // Both operands are at their worst here: gold is already full, and the collected coins,
    // themselves tripled from the largest int, are doubled again. Banking must leave the balance
    // at the top of its range.
    manager.ConvertCoinsTemporaryToPermanent(2.0f);
    EXPECT_EQ(gameData.GoldCoins, std::numeric_limits<int>::max());
}

} // namespace
