// The upgrade screen: the evolve button's look over the gold and a pending free evolve, and its
// evolve; the red dot over everything the screen could buy; the trap cards bound to the
// level's traps (and none to traps that are gone), and bound anew on a gold change.
#include "engine/core/Log.h"
#include "game/Features/UI/Upgrade/BaseCard.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Upgrade/TrapCard.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"
#include "tests/support/StoneAgePrices.h"

#include <algorithm>

namespace {

using namespace UpgradeScreenTesting;
using Game::Main::BusSystem;
using TestSupport::StoneBasePrice;
using TestSupport::StoneEnergyPrice;

/// Gold that buys nothing on the screen of a new age: the base's and energy's first levels cost
/// more (and the hammer's unlock and the evolve more still).
int GoldShortOfEverything() { return std::min(StoneBasePrice(1), StoneEnergyPrice(1)) - 1; }

// Starts the upgrade screen from a chosen save and compares what it shows with what its panel
// holds. Card numbers start at 1 while the panel's TrapUpgradable indexes start at 0, so card n
// belongs to index n - 1.
class UpgradePanelTest : public UpgradeScreenTest {
protected:
    Game::UISystem::TrapCard& Card(int number) const {
        return *At("Board/TrapCard" + std::to_string(number)).GetComponent<Game::UISystem::TrapCard>();
    }
    Game::Features::TrapSystem::Src::TrapBehaviour& Trap(int index) const {
        return *(*scene->FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>()->TrapBehaviour())[index];
    }
};

TEST_F(UpgradePanelTest, TheEvolveButtonLooksOpenWhenAffordableOrFreeAndAFreeOneShowsNoPrice) {
    struct Case {
        int gold;
        bool freeSkip;
        bool open;
    };
    const int poor = GoldShortOfEverything();
    // The four rows cover both conditions in each combination. The button looks open with 500
    // gold, the evolve's price, or with a pending free evolve, and a free one hides the price
    // group even when the gold would cover it.
    for (const Case& c : {Case{poor, false, false}, Case{500, false, true}, Case{poor, true, true}, Case{500, true, true}}) {
        SCOPED_TRACE(std::to_string(c.gold) + (c.freeSkip ? " free" : ""));
        Save({c.gold, 0, c.freeSkip});
        Start();
        OpenUpgradeScreen();
        EXPECT_EQ(SpriteOf("EvolveAgeButton"), Art(c.open ? "buttons/ButtonPrimary" : "buttons/ButtonDisabled"));
        EXPECT_EQ(SpriteOf("EvolveAgeButton/PriceGroup/Pill/Coin"), Art(c.open ? "icons/CoinGold" : "icons/CoinDisabled"));
        EXPECT_EQ(Shown("EvolveAgeButton/PriceGroup"), !c.freeSkip);
        // The price is written even when its group is hidden, so the text is checked in every row.
        EXPECT_EQ(TextOf("EvolveAgeButton/PriceGroup/Pill/Price"), "500");
        EXPECT_EQ(RedDotShown(), c.open) << "the base, the energy and the hammer cost more than " << poor;
        TearDownScene();
    }
}

TEST_F(UpgradePanelTest, TheRedDotShowsWhileAnythingOnTheScreenCanBeBought) {
    struct Case {
        const char* name;
        int gold;
        int baseLevel;
        int energyLevel;
        bool hammerUnlocked;
        bool freeSkip;
        bool dot;
    };
    // Each row leaves one possible purchase open or closes it by a single step. Level 4 takes the
    // base or the energy out of play, and an unlocked hammer takes away the unlock at 150. With
    // both at their tops, 149 gold shows no dot and 150 does; with the hammer unlocked too, 150
    // shows none, and only the evolve at 500 brings it back.
    const Case cases[] = {
        {"nothing affordable", GoldShortOfEverything(), 0, 0, false, false, false},
        {"the base", StoneBasePrice(1), 0, 0, false, false, true},
        {"the base at its top", StoneEnergyPrice(1) - 1, 4, 0, false, false, false},
        {"the energy", StoneEnergyPrice(1), 4, 0, false, false, true},
        {"base and energy at their tops", 149, 4, 4, false, false, false},
        {"a locked trap", 150, 4, 4, false, false, true},
        {"an unlocked trap", 150, 4, 4, true, false, false},
        {"a pending free evolve", 0, 0, 0, false, true, true},
        {"the evolve", 500, 4, 4, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save({c.gold, 0, c.freeSkip});
        SaveLevel("Bases", kStoneBase, c.baseLevel);
        SaveLevel("Energies", kStoneEnergy, c.energyLevel);
        SaveTrap(kHammer, c.hammerUnlocked);
        Start();
        // The dot is read straight after Start, with the upgrade screen not yet opened.
        EXPECT_EQ(RedDotShown(), c.dot);
        TearDownScene();
    }
}

TEST_F(UpgradePanelTest, TheRedDotFollowsTheGoldAndGoesOnceAPurchaseLeavesNothingToBuy) {
    // The base is the cheapest purchase: one gold short of it buys nothing.
    ASSERT_LT(StoneBasePrice(1), StoneEnergyPrice(1));
    // The save is one coin short of the cheapest purchase, so the single coin added below is what
    // makes the dot appear. Were the energy cheaper than the base, the dot could already show
    // here, which is why the order of the prices is asserted first.
    Save({StoneBasePrice(1) - 1});
    Start();
    EXPECT_FALSE(RedDotShown());
    Coins().AddGoldCoins(1);
    // The dot is read after some frames have run and not directly after the gold change.
    Run(0.1f);
    EXPECT_TRUE(RedDotShown());
    OpenUpgradeScreen();
    // The gold matches the base's first price exactly, so the purchase leaves 0 and nothing else
    // on the screen can be bought.
    Click("UpgradeBaseButton");
    Run(0.1f);
    EXPECT_EQ(Record().GoldCoins, 0);
    EXPECT_FALSE(RedDotShown()) << "judged once the purchase has raised the price";
}

TEST_F(UpgradePanelTest, CardsBindTheLevelsTrapsHideTheRestAndLetGoneTrapsGo) {
    Engine::LogCapture log;
    // With this save the level has four traps, one for every card, which gives the later change to
    // a smaller level something to remove.
    Save({20, 2});
    Start();
    for (int number = 1; number <= 4; ++number) {
        EXPECT_TRUE(Shown("Board/TrapCard" + std::to_string(number))) << number;
        EXPECT_EQ(Card(number).Adapter(), Panel().TrapUpgradable(number - 1)) << number;
    }
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "trap cards")) << "four traps for four cards";
    EXPECT_EQ(TextOf("Board/TrapCard3/LockFrame/Label"), "Locked");

    // Loads a level with two traps into the running scene, so cards 3 and 4 lose the traps they
    // were bound to.
    BusSystem::CallLevelLoad(0, 0);
    Run(0.1f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Upgrade screen: the level has 2 traps for 4 trap cards; the cards without a trap are hidden."));
    for (int number = 3; number <= 4; ++number) {
        EXPECT_FALSE(Shown("Board/TrapCard" + std::to_string(number))) << number;
        EXPECT_EQ(Card(number).Adapter(), nullptr) << "no binding to the last level's trap";
    }
    // Index 2 is the third trap. The panel must drop its adapter as well as the card.
    EXPECT_EQ(Panel().TrapUpgradable(2), nullptr);
    // Fatal on null because the following lines dereference the adapter.
    ASSERT_NE(Card(2).Adapter(), nullptr);
    EXPECT_EQ(Card(2).Adapter()->GetName(), "Hammer");
    // Reading the price goes through the adapter, so this checks that it can be used after the
    // level change and not just that it is set.
    EXPECT_TRUE(Card(2).Adapter()->GetPrice() > 0) << "bound to the new level's live trap";
}

TEST_F(UpgradePanelTest, AGoldChangeBindsTheCardsAnewFromTheNextFrame) {
    Save({20});
    Start();
    // A plain pointer that does not keep the adapter alive. It is used only until the next frame,
    // when the panel may replace the adapter; after that the test asks the card and the panel
    // again.
    auto* hammer = Panel().TrapUpgradable(1);
    Coins().AddGoldCoins(1);
    EXPECT_EQ(Panel().TrapUpgradable(1), hammer) << "a purchase in progress keeps its adapter";
    EXPECT_EQ(hammer->GetName(), "Hammer");
    // One frame is enough for the new binding. Afterwards each card must hold the same adapter as
    // the panel, the base's card included.
    Run(1.0f / 60.0f);
    EXPECT_EQ(Card(2).Adapter(), Panel().TrapUpgradable(1));
    EXPECT_EQ(Card(2).Adapter()->GetName(), "Hammer");
    EXPECT_EQ(At("Board/BaseCard").GetComponent<Game::UISystem::BaseCard>()->Adapter(), Panel().BaseUpgradable());
}

TEST_F(UpgradePanelTest, TheEvolveButtonEvolvesForItsPriceAndShortOfGoldChangesNothing) {
    // The evolve costs 500, so 499 must leave both the timeline and the gold as they were, while
    // 500 moves the timeline from 0 to 1 and leaves no gold.
    for (int gold : {499, 500}) {
        SCOPED_TRACE(gold);
        Save({gold});
        Start();
        OpenUpgradeScreen();
        Click("EvolveAgeButton");
        // Half a second runs before the record is read, in the failing case too, so a late change
        // would also be noticed.
        Run(0.5f);
        EXPECT_EQ(Record().CurrentTimeline, gold == 500 ? 1 : 0);
        EXPECT_EQ(Record().GoldCoins, gold == 500 ? 0 : gold);
        TearDownScene();
    }
}

} // namespace
