// The base's upgrade adapter: the level load puts the base at its saved level and building an
// adapter changes nothing; the prices and stats it reads, and every answer of its gold upgrade and
// its forced upgrade and downgrade.
#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"
#include "tests/game/Features/UpgradeSystem/UpgradeWorld.h"

#include <limits>

namespace {

using namespace UpgradeTesting;
using Adapter = UpgradableBaseBehaviour;

// The saved index 2 stands for 200 health, and the 30 hit leaves 170. The adapter is built only
// after the hit, because on a full base a wrong refill in its constructor would not show.
TEST_F(UpgradeWorld, TheLoadPutsTheBaseAtItsSavedLevelAndAnAdapterBuiltMidLevelHealsNothing) {
    LoadSaved(*baseData, 2);
    EXPECT_EQ(base.Level(), 2);
    EXPECT_EQ(base.Health(), 200.0f);
    BusSystem::CallHitBase(30.0f);
    Adapter upgradable(base, coins);
    EXPECT_EQ(base.Level(), 2);
    EXPECT_EQ(base.Health(), 170.0f) << "building an adapter is not a level load";
    EXPECT_EQ(SavedProgress("Bases", kBaseGuid), "2");
    EXPECT_FALSE(upgradable.IsLevel0());

    // The raise from level 2 costs 30, so an empty purse forces the refusal. The health stays at
    // the damaged 170, which shows that the refill belongs to a successful purchase and not to the
    // attempt.
    gameData.GoldCoins = 0;
    UpgradeResult result = kNoResult;
    EXPECT_FALSE(UpgradeManager::TryUpgrade(upgradable, result));
    EXPECT_EQ(result, UpgradeResult::InsufficientCoins);
    EXPECT_EQ(base.Health(), 170.0f) << "a refused upgrade refills nothing";
}

// Two different rows of the tables meet in one adapter: the price is that of the next level, while
// health and regeneration are those of the level already held. At saved index 1 that gives price
// 20 with health 150 and regeneration 1.
TEST_F(UpgradeWorld, BasePricesAreTheNextLevelsAndStatsTheSavedOnes) {
    struct Case {
        int savedIndex;
        int price;
        float maxHealth;
        float regen;
        bool maxed;
    };
    // Level 4 is the last one, so it has no next price. The adapter answers -1 there and reports
    // the maximum, while its own stats, 300 and 4, still read normally.
    const std::vector<Case> cases = {
        {0, 10, 100, 0, false}, {1, 20, 150, 1, false}, {3, 40, 250, 3, false}, {4, -1, 300, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIndex);
        LoadSaved(*baseData, c.savedIndex);
        // A new adapter is needed after each load, because an adapter works on its own copy of the
        // saved index taken when it is built.
        const Adapter upgradable(base, coins);
        EXPECT_EQ(UpgradeManager::GetPrice(upgradable), c.price);
        EXPECT_EQ(upgradable.GetMaxHealth(), c.maxHealth);
        EXPECT_EQ(upgradable.GetRegen(), c.regen);
        EXPECT_EQ(UpgradeManager::IsLevelMaxed(upgradable), c.maxed);
        EXPECT_EQ(upgradable.IsLevel0(), c.savedIndex == 0);
    }
    // Name and picture do not depend on the level, so one check is enough, with the base left at
    // level 4 by the last case.
    const Adapter upgradable(base, coins);
    EXPECT_EQ(UpgradeManager::GetName(upgradable), "StoneBase");
    EXPECT_EQ(upgradable.GetBaseSprite(), basePicture.get());
}

TEST_F(UpgradeWorld, BasePurchasesAnswerWithEveryResult) {
    // Each row gives the saved level, the gold, the purchase, whether its save fails, then the
    // expected answer, gold, level and journal. From level 2 the price is 30, so 100 gold becomes
    // 70 at level 3. With 5 gold at level 1 the price of 20 leaves 15 missing, and the offers
    // open. When the save fails the gold is taken and given back, so listeners hear 70 and then
    // 100. Forced changes leave the 5 gold alone and announce nothing.
    CheckPurchases<Adapter>(base, *baseData, "Bases", kBaseGuid, {
        {"gold upgrade", 2, 100, GoldUpgrade<Adapter>, false, UpgradeResult::Success, 70, 3, {"GoldChanged 70"}},
        {"gold upgrade with exactly the price", 0, 10, GoldUpgrade<Adapter>, false, UpgradeResult::Success, 0, 1,
         {"GoldChanged 0"}},
        {"gold upgrade at the top", 4, 100, GoldUpgrade<Adapter>, false, UpgradeResult::LevelMaxed, 100, 4, {}},
        {"gold upgrade short of gold", 1, 5, GoldUpgrade<Adapter>, false, UpgradeResult::InsufficientCoins, 5, 1,
         {"offers missing 15", "offers open"}},
        {"gold upgrade whose save fails", 2, 100, GoldUpgrade<Adapter>, true, UpgradeResult::Error, 100, 2,
         {"GoldChanged 70", "GoldChanged 100"}},
        {"forced upgrade", 2, 5, ForcedUp<Adapter>, false, UpgradeResult::Success, 5, 3, {}},
        {"forced upgrade at the top", 4, 5, ForcedUp<Adapter>, false, UpgradeResult::LevelMaxed, 5, 4, {}},
        {"forced upgrade whose save fails", 2, 5, ForcedUp<Adapter>, true, UpgradeResult::Error, 5, 2, {}},
        {"forced downgrade at level 0", 0, 5, ForcedDown<Adapter>, false, UpgradeResult::Error, 5, 0, {}},
        {"forced downgrade", 1, 5, ForcedDown<Adapter>, false, UpgradeResult::Success, 5, 0, {}},
        {"forced downgrade whose save fails", 3, 5, ForcedDown<Adapter>, true, UpgradeResult::Error, 5, 3, {}},
    });
}

// The purchase moves the base from level 2 to 3 for 30 gold. Health, maximum health and next price
// must all move together: 250, 250 and 40. The same adapter is asked before and after, so it has
// to follow its own purchase without being rebuilt.
TEST_F(UpgradeWorld, BaseUpgradeRefillsTheBaseAtTheNewLevel) {
    LoadSaved(*baseData, 2);
    gameData.GoldCoins = 100;
    Adapter upgradable(base, coins);
    UpgradeResult result = kNoResult;
    ASSERT_TRUE(UpgradeManager::TryUpgrade(upgradable, result));
    EXPECT_EQ(base.Health(), 250.0f);
    EXPECT_EQ(upgradable.GetMaxHealth(), 250.0f) << "the stats follow the raised copy";
    EXPECT_EQ(UpgradeManager::GetPrice(upgradable), 40);
}

// A win puts the base and the energy supply back to level 0 while their saved indices stay; an
// adapter built before the win then reads a price from the saved top, which is none.
TEST_F(UpgradeWorld, AfterAWinAdaptersAtTheSavedTopBuyNothing) {
    // The saved top has to be in place before the adapter is built, as the adapter copies the
    // index at that moment and keeps it through the win.
    baseData->PersistentIndexInProperties = 4;
    baseData->SaveData();
    LoadSaved(*energyData, 2);
    gameData.GoldCoins = 100;
    Adapter baseUpgradable(base, coins);
    UpgradableEnergyBehaviour energyUpgradable(energy, coins);
    BusSystem::CallLevelWin();
    ASSERT_EQ(base.Level(), 0);
    ASSERT_EQ(energy.Level(), 0);
    // Anything recorded by the setup or the win is dropped here, so that the empty journal checked
    // below speaks of the refused purchases alone.
    journal.clear();

    EXPECT_FALSE(UpgradeManager::IsLevelMaxed(baseUpgradable)) << "the maximum test reads the manager";
    // The two queries disagree on purpose: the maximum test sees level 0 in the manager, while the
    // price comes from the copied index 4, which has no next level. The purchases below must
    // therefore be refused although the maximum test says there is room.
    EXPECT_EQ(UpgradeManager::GetPrice(baseUpgradable), -1);
    UpgradeResult result = kNoResult;
    EXPECT_FALSE(UpgradeManager::TryUpgrade(baseUpgradable, result));
    EXPECT_EQ(result, UpgradeResult::LevelMaxed);
    // The answer is reset before each call, so that the LevelMaxed of the previous purchase cannot
    // satisfy the next check.
    result = kNoResult;
    EXPECT_FALSE(UpgradeManager::ForcedUpgrade(baseUpgradable, result));
    EXPECT_EQ(result, UpgradeResult::LevelMaxed);
    result = kNoResult;
    EXPECT_FALSE(UpgradeManager::TryUpgrade(energyUpgradable, result));
    EXPECT_EQ(result, UpgradeResult::LevelMaxed);

    // Paying a price of -1 as if it were a real one would turn 100 gold into 101.
    EXPECT_EQ(gameData.GoldCoins, 100) << "a price of none is never paid";
    EXPECT_TRUE(journal.empty());
    // Both the assets and their files keep the saved tops, 4 and 2, so neither the win nor the
    // refused purchases lower the progress.
    EXPECT_EQ(baseData->PersistentIndexInProperties, 4);
    EXPECT_EQ(SavedProgress("Bases", kBaseGuid), "4");
    EXPECT_EQ(energyData->PersistentIndexInProperties, 2);
    EXPECT_EQ(SavedProgress("Energies", kEnergyGuid), "2");
}

TEST_F(UpgradeWorld, BaseStatsMissingForTheSavedIndexReadAsZeroAndAreReported) {
    // The index is changed in memory only, with no save or load, and lies beyond the last level,
    // 4. The adapter accepts it when built, and the gap shows only when a stat is read.
    baseData->PersistentIndexInProperties = 7;
    const Adapter upgradable(base, coins); // a copy of 7 whatever the base's level
    // Clearing the log after the adapter is built ties the error checked below to the health query
    // itself.
    log.Clear();
    EXPECT_EQ(upgradable.GetMaxHealth(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bases/StoneBase.json: BaseStatsMap has no level 7"));
}

} // namespace

namespace {

// Saved levels are loaded into their tables, but an adapter or a manager given the ends of the
// 32-bit range still steps nowhere past them (the sanitizer build aborts on an overflow).
TEST_F(UpgradeWorld, LevelsAtTheEndsOfTheRangeBuyNothingAndStepNowherePastThem) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Plenty of gold rules out a refusal for lack of coins, so LevelMaxed can only come from the
    // level.
    gameData.GoldCoins = 1000;
    // The index and the base's level are both set to the top of the range, since the price is read
    // from the first and the maximum test from the second. Looking up the next level as index plus
    // one would overflow here.
    baseData->PersistentIndexInProperties = kMax;
    base.SetLevel(kMax); // the adapter reads the base's level, which only a level load or a purchase sets
    Adapter upgradable(base, coins);
    EXPECT_EQ(UpgradeManager::GetPrice(upgradable), -1);
    EXPECT_TRUE(UpgradeManager::IsLevelMaxed(upgradable));
    UpgradeResult result = kNoResult;
    EXPECT_FALSE(UpgradeManager::TryUpgrade(upgradable, result));
    EXPECT_EQ(result, UpgradeResult::LevelMaxed);
    EXPECT_FALSE(UpgradeManager::ForcedUpgrade(upgradable, result));
    EXPECT_EQ(result, UpgradeResult::LevelMaxed);
    EXPECT_EQ(gameData.GoldCoins, 1000);

    // The lower end is tried on the managers directly: one step down from the smallest value would
    // overflow, so the level has to stay where it is.
    base.SetLevel(kMin);
    base.LevelDown();
    EXPECT_EQ(base.Level(), kMin);
    energy.SetLevel(kMin);
    energy.LevelDown();
    EXPECT_EQ(energy.Level(), kMin);
    trap.SetLevel(kMax, false);
    EXPECT_TRUE(trap.IsLevelMaxed());
    // Even the raise that is not held back by the trap's top level has to stop at the largest
    // value.
    trap.UnlimitedLevelUp();
    EXPECT_EQ(trap.Level(), kMax);
}

} // namespace
