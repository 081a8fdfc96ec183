// The energy supply's upgrade adapter: the level load puts the supply at its saved level, the prices
// and the multiplier the adapter reads, the fill rate a bought level gives, and every answer of its
// purchases.
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"
#include "tests/game/Features/UpgradeSystem/UpgradeWorld.h"

namespace {

using namespace UpgradeTesting;
using Adapter = UpgradableEnergyBehaviour;

// As with the base, the price belongs to the next level and the multiplier to the saved one. The
// fill time is 4 seconds divided by the multiplier: 4 at level 0, 2 at level 1 and 4/3 at level 2,
// where no price is left.
TEST_F(UpgradeWorld, EnergyPricesAreTheNextLevelsAndTheMultiplierTheSavedOne) {
    struct Case {
        int savedIndex;
        int price;
        float regen;
        float secondsPerUnit;
        bool maxed;
    };
    const std::vector<Case> cases = {{0, 15, 1, 4, false}, {1, 25, 2, 2, false}, {2, -1, 3, 4.0f / 3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIndex);
        LoadSaved(*energyData, c.savedIndex);
        EXPECT_EQ(energy.Level(), c.savedIndex) << "the load applies the saved level";
        const Adapter upgradable(energy, coins);
        EXPECT_EQ(UpgradeManager::GetPrice(upgradable), c.price);
        EXPECT_EQ(upgradable.GetRegen(), c.regen);
        // The getter answers seconds per unit, so a smaller number means a faster supply. The
        // comparison allows for rounding because 4/3 has no exact float value.
        EXPECT_FLOAT_EQ(energy.GetEnergyPerSecond(), c.secondsPerUnit);
        EXPECT_EQ(UpgradeManager::IsLevelMaxed(upgradable), c.maxed);
        EXPECT_EQ(upgradable.IsLevel0(), c.savedIndex == 0);
    }
    const Adapter upgradable(energy, coins);
    EXPECT_EQ(UpgradeManager::GetName(upgradable), "StoneEnergy");
    EXPECT_EQ(upgradable.GetBaseSprite(), energyPicture.get());
}

TEST_F(UpgradeWorld, EnergyPurchasesAnswerWithEveryResult) {
    // The columns are those of the base's table. From level 0 the price is 15, so 40 gold becomes
    // 25; at level 1 the price is 25, so 20 gold leaves 5 missing. A failed save announces 25 and
    // then 40 again as the gold returns. The forced rows start with no gold at all, which shows
    // that they ask for none.
    CheckPurchases<Adapter>(energy, *energyData, "Energies", kEnergyGuid, {
        {"gold upgrade", 0, 40, GoldUpgrade<Adapter>, false, UpgradeResult::Success, 25, 1, {"GoldChanged 25"}},
        {"gold upgrade at the top", 2, 40, GoldUpgrade<Adapter>, false, UpgradeResult::LevelMaxed, 40, 2, {}},
        {"gold upgrade short of gold", 1, 20, GoldUpgrade<Adapter>, false, UpgradeResult::InsufficientCoins, 20, 1,
         {"offers missing 5", "offers open"}},
        {"gold upgrade whose save fails", 0, 40, GoldUpgrade<Adapter>, true, UpgradeResult::Error, 40, 0,
         {"GoldChanged 25", "GoldChanged 40"}},
        {"forced upgrade", 1, 0, ForcedUp<Adapter>, false, UpgradeResult::Success, 0, 2, {}},
        {"forced upgrade at the top", 2, 0, ForcedUp<Adapter>, false, UpgradeResult::LevelMaxed, 0, 2, {}},
        {"forced downgrade at level 0", 0, 0, ForcedDown<Adapter>, false, UpgradeResult::Error, 0, 0, {}},
        {"forced downgrade", 2, 0, ForcedDown<Adapter>, false, UpgradeResult::Success, 0, 1, {}},
        {"forced downgrade whose save fails", 1, 0, ForcedDown<Adapter>, true, UpgradeResult::Error, 0, 1, {}},
    });
}

TEST_F(UpgradeWorld, EnergyBoughtWithGoldFillsFasterAtOnce) {
    // Exactly the price of the first raise, with the supply still at level 0.
    gameData.GoldCoins = 15;
    Adapter upgradable(energy, coins);
    UpgradeResult result = kNoResult;
    ASSERT_TRUE(UpgradeManager::TryUpgrade(upgradable, result));
    // The time per unit drops from 4 to 2 seconds with no level load in between, so the purchase
    // has to reach the running supply as well as the saved progress.
    EXPECT_EQ(energy.GetEnergyPerSecond(), 2.0f);
    EXPECT_EQ(upgradable.GetRegen(), 2.0f);
    EXPECT_EQ(energy.EnergyAmount(), 0) << "gold buys the rate, not units";
}

} // namespace
