// A powerup's purchases with silver: the next level's value from its map, nothing taken when the
// silver is short or when the property has no next level, and every level back to 0 at a level load.
#include "tests/game/Features/PowerupSystem/PowerupFixture.h"

namespace {

using Game::PowerupSystem::PowerupPurchase;
using PowerupTesting::PowerupTest;

using PowerupPurchaseTest = PowerupTest;

TEST_F(PowerupPurchaseTest, ALevelIsBoughtOnlyWithTheSilverAndANextLevel) {
    Game::PowerupSystem::Powerup& fire = *powerups[0]; // the authored Fire Trail
    const Game::PowerupSystem::PowerupData& data = *fire.Data();
    EXPECT_EQ(fire.BuyDuration(), PowerupPurchase::Bought);
    EXPECT_EQ(fire.Indexes().DurationIndex, 1);
    EXPECT_EQ(fire.Current().Duration, data.Duration.at(1)) << "the value is read from the Duration map";
    EXPECT_EQ(record.SilverCoins, 1000 - data.DurationPrice.at(0));

    record.SilverCoins = data.DamagePrice.at(0) - 1;
    EXPECT_EQ(fire.BuyDamage(), PowerupPurchase::SilverShort);
    EXPECT_EQ(fire.Indexes().DamageIndex, 0);
    EXPECT_EQ(record.SilverCoins, data.DamagePrice.at(0) - 1) << "nothing is taken";

    record.SilverCoins = 1'000'000;
    while (fire.BuyPercentage() == PowerupPurchase::Bought) {}
    const int top = fire.Indexes().PercentageIndex;
    EXPECT_EQ(top, static_cast<int>(data.Percentage.size()) - 1);
    const int silver = record.SilverCoins;
    EXPECT_EQ(fire.ActivatePowerup(), PowerupPurchase::LevelMaxed);
    EXPECT_EQ(record.SilverCoins, silver) << "no silver for a level that does not exist";
    EXPECT_EQ(fire.Indexes().PercentageIndex, top);
}

TEST_F(PowerupPurchaseTest, ALevelLoadPutsEveryLevelBackToTheFirst) {
    Game::PowerupSystem::Powerup& frost = *powerups[1];
    frost.ActivatePowerup();
    frost.BuyDamage();
    Game::Main::BusSystem::CallLevelLoad(0, 1);
    EXPECT_EQ(frost.Indexes().PercentageIndex, 0);
    EXPECT_EQ(frost.Indexes().DamageIndex, 0);
    EXPECT_EQ(frost.Current().Percentage, frost.Data()->Percentage.at(0));
    EXPECT_EQ(frost.Current().Damage, frost.Data()->Damage.at(0));
}

} // namespace
