// The energy supply's card: its title, the seconds one unit takes at each level in one fixed
// form, and the button that buys a faster supply.
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"
#include "tests/support/StoneAgePrices.h"

namespace {

using namespace UpgradeScreenTesting;

using EnergyCardTest = UpgradeScreenTest;
using TestSupport::StoneEnergyPrice;

// Every pass writes its own save before Start and tears its scene down at the end, so each level
// is read from storage by a fresh scene.
TEST_F(EnergyCardTest, ShowsTheSecondsPerUnitOfTheSavedLevel) {
    struct Case {
        int savedLevel;
        const char* seconds;
        std::string price;
    };
    // The price column is one level ahead of the saved one: level 0 shows the price of level 1.
    // Level 4 has no next level, so its button reads "MAX".
    for (const Case& c : {Case{0, "4.00s", std::to_string(StoneEnergyPrice(1))}, Case{1, "3.20s", std::to_string(StoneEnergyPrice(2))},
                          Case{2, "2.67s", std::to_string(StoneEnergyPrice(3))}, Case{4, "2.00s", "MAX"}}) {
        SCOPED_TRACE(c.savedLevel);
        Save({20});
        SaveLevel("Energies", kStoneEnergy, c.savedLevel);
        Start();
        EXPECT_EQ(TextOf("Board/EnergyCard/Title"), "G\u200Bear Flow");
        EXPECT_NE(TextOf("Board/EnergyCard/Title"), "Gear Flow") << "the zero-width space stays";
        EXPECT_EQ(TextOf("Board/EnergyCard/Stat/Value"), c.seconds);
        EXPECT_EQ(TextOf("Board/EnergyCard/GearUpgradeButton/Price"), c.price);
        EXPECT_EQ(SpriteOf("Board/EnergyCard/Picture"), Art("game/EnergySupply"));
        TearDownScene();
    }
}

TEST_F(EnergyCardTest, TheButtonBuysAFasterSupply) {
    // The gold equals the first price exactly, so the purchase goes through at its limit and
    // leaves 0 coins.
    Save({StoneEnergyPrice(1)});
    Start();
    OpenUpgradeScreen();
    Click("GearUpgradeButton");
    const auto* energy = scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    EXPECT_EQ(energy->Level(), 1);
    // This getter returns the seconds one unit takes, the same 3.2 that the card prints as
    // "3.20s", so a better level gives a smaller number.
    EXPECT_FLOAT_EQ(energy->GetEnergyPerSecond(), 3.2f);
    EXPECT_EQ(Record().GoldCoins, 0);
    EXPECT_EQ(TextOf("Board/EnergyCard/Stat/Value"), "3.20s");
    EXPECT_EQ(TextOf("Board/EnergyCard/GearUpgradeButton/Price"), std::to_string(StoneEnergyPrice(2)));
}

} // namespace
