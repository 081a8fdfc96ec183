// The hero's upgrade adapter: the level load puts the hero at its saved level, the stats and
// prices the adapter reads, and every answer of its gold upgrade.
#include "game/Features/UpgradeSystem/UpgradableHeroBehaviour.h"
#include "tests/game/Features/UpgradeSystem/UpgradeWorld.h"

namespace {

using namespace UpgradeTesting;
using Adapter = UpgradableHeroBehaviour;

// The hero has two levels, 0 and 1. At the top one the stats still read normally, while the price
// is -1 and the maximum is reported.
TEST_F(UpgradeWorld, HeroStatsAreTheSavedLevelsAndTheTopHasNoPrice) {
    LoadSaved(*heroData, 1);
    EXPECT_EQ(hero.Level(), 1) << "the load applies the saved level";
    const Adapter upgradable(hero, coins);
    EXPECT_EQ(upgradable.GetTargetCount(), 2);
    EXPECT_EQ(upgradable.GetRange(), 8.0f);
    EXPECT_EQ(upgradable.GetDamage(), 3.5f);
    EXPECT_EQ(UpgradeManager::GetPrice(upgradable), -1);
    EXPECT_TRUE(UpgradeManager::IsLevelMaxed(upgradable));
    EXPECT_EQ(UpgradeManager::GetName(upgradable), "StoneHero");
    EXPECT_EQ(upgradable.GetHeroSprite(), heroPicture.get());

    // A second adapter is built after the reload, so these checks do not depend on how an adapter
    // made at level 1 follows a load. From level 0 the raise costs 50.
    LoadSaved(*heroData, 0);
    const Adapter atFirst(hero, coins);
    EXPECT_EQ(UpgradeManager::GetPrice(atFirst), 50);
    EXPECT_EQ(atFirst.GetTargetCount(), 1);
    EXPECT_FALSE(UpgradeManager::IsLevelMaxed(atFirst));
}

TEST_F(UpgradeWorld, HeroPurchasesAnswerWithEveryResult) {
    // The only price is 50: 60 gold leaves 10, and 49 is short by 1, the closest miss. A failed
    // save takes the 50 and returns it, so both balances are announced in that order and the level
    // stays 0.
    CheckPurchases<Adapter>(hero, *heroData, "Heroes", kHeroGuid, {
        {"gold upgrade", 0, 60, GoldUpgrade<Adapter>, false, UpgradeResult::Success, 10, 1, {"GoldChanged 10"}},
        {"gold upgrade at the top", 1, 60, GoldUpgrade<Adapter>, false, UpgradeResult::LevelMaxed, 60, 1, {}},
        {"gold upgrade short of gold", 0, 49, GoldUpgrade<Adapter>, false, UpgradeResult::InsufficientCoins, 49, 0,
         {"offers missing 1", "offers open"}},
        {"gold upgrade whose save fails", 0, 60, GoldUpgrade<Adapter>, true, UpgradeResult::Error, 60, 0,
         {"GoldChanged 10", "GoldChanged 60"}},
    });
}

} // namespace
