// A trap's card on the upgrade screen: how it shows a trap locked or unlocked, with the gold
// covering the unlock or not, following the gold as it changes; the unlock pressed with enough
// gold and short of it (the coin offers open); and one refresh per change however often it is bound.
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Upgrade/TrapCard.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"

#include <algorithm>
#include <optional>

namespace {

using namespace UpgradeScreenTesting;
using Game::Main::BusSystem;
using Game::UISystem::TrapCard;

// Gathers everything the hammer's card shows into one comparable value, so a test can check a
// whole look at once and catch a part left over from another state. It also holds the coin manager
// and the journal for the test that replaces the card's binding.
class TrapCardTest : public UpgradeScreenTest {
protected:
    // Card numbers start at 1 while the trap list and TrapUpgradable start at 0, so the hammer is
    // Card(2) but index 1.
    TrapCard& Card(int number) const { return *At("Board/TrapCard" + std::to_string(number)).GetComponent<TrapCard>(); }

    /// What the hammer's card (the second) shows.
    struct Look {
        // The expected looks are initialised by position, so the order of these fields must match
        // the rows in the tests.
        bool name, frame, unlockButton, affordablePrice, notAffordablePrice;
        // Holds the unlock price while the trap is locked and the trap's name once it is unlocked,
        // so an unlocked hammer gives "Hammer" here.
        std::string price;
        std::string buttonSprite; // the art's path; empty once the button is gone
        std::string coinSprite;
        bool operator==(const Look&) const = default;
    };
    // The visibility of the unlock button decides whether the card counts as locked. The other
    // parts are still read separately, so a lock frame left behind on an unlocked card shows up as
    // a difference.
    Look HammerLook() const {
        const std::string button = "Board/TrapCard2/UnlockTrapButton2";
        // Turns a sprite pointer into the path of its art, so that expectations can be written as
        // text. A sprite outside the four listed gives "other", which matches no expected look.
        const auto art = [](Engine::UI::Sprite* sprite) -> std::string {
            for (const char* name : {"buttons/ButtonPrimary", "buttons/ButtonDisabled", "icons/CoinGold", "icons/CoinDisabled"})
                if (sprite == Art(name)) return name;
            return "other";
        };
        const bool locked = Shown(button);
        // The button's texts and sprites are read only while it is shown; for an unlocked trap
        // both sprite fields stay empty.
        return {Shown("Board/TrapCard2/Name"),
                Shown("Board/TrapCard2/LockFrame"),
                locked,
                Shown(button + "/AffordablePrice"),
                Shown(button + "/NotAffordablePrice"),
                locked ? TextOf(button + "/AffordablePrice") : TextOf("Board/TrapCard2/Name"),
                locked ? art(SpriteOf(button)) : "",
                locked ? art(SpriteOf(button + "/Coin")) : ""};
    }

    // Optional because it is built over Record(), which the test can pass only after it has
    // written its save.
    std::optional<Game::CurrencySystem::CoinManager> offersCoins; // outlives the scene's tear-down
    CurrencyTesting::Journal journal;
};

TEST_F(TrapCardTest, ShowsTheTrapLockedOrUnlockedWithTheUnlockAffordableOrNot) {
    struct Case {
        const char* name;
        bool unlocked;
        int gold;
        Look look;
    };
    // The unlock costs 150, so 150 and 149 sit on either side of the limit. The unlocked rows use
    // 500 and 0 gold to show that the look no longer depends on gold.
    const Case cases[] = {
        {"locked, affordable", false, 150,
         {false, true, true, true, false, "150", "buttons/ButtonPrimary", "icons/CoinGold"}},
        {"locked, short of gold", false, 149,
         {false, true, true, false, true, "150", "buttons/ButtonDisabled", "icons/CoinDisabled"}},
        {"unlocked, with gold to spare", true, 500, {true, false, false, false, false, "Hammer", "", ""}},
        {"unlocked, without gold", true, 0, {true, false, false, false, false, "Hammer", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save({c.gold});
        SaveTrap(kHammer, c.unlocked);
        Start();
        OpenUpgradeScreen();
        EXPECT_EQ(HammerLook(), c.look);
        // HammerLook reads the price from the affordable text only, so the other text is checked
        // here.
        if (!c.unlocked) {
            EXPECT_EQ(TextOf("Board/TrapCard2/UnlockTrapButton2/NotAffordablePrice"), "150") << "both unlock texts hold the price";
        }
        EXPECT_FALSE(Shown("Board/TrapCard2/UpgradePrice"));
        EXPECT_FALSE(Shown("Board/TrapCard2/NotAffordableUpgradePrice"));
        EXPECT_EQ(SpriteOf("Board/TrapCard2/Picture"), Art("game/TrapHammer")) << "the same picture locked or not";
        TearDownScene();
    }
}

TEST_F(TrapCardTest, TheLockedLookFollowsTheGoldWithoutAReturnToTheMenus) {
    Save({100});
    Start();
    OpenUpgradeScreen();
    EXPECT_TRUE(Shown("Board/TrapCard2/UnlockTrapButton2/NotAffordablePrice"));
    // 100 plus 50 reaches the price of 150 exactly, and taking 1 away later gives 149. No frame
    // runs in between, so the card has to answer each gold change at once.
    Coins().AddGoldCoins(50);
    EXPECT_TRUE(Shown("Board/TrapCard2/UnlockTrapButton2/AffordablePrice"));
    EXPECT_FALSE(Shown("Board/TrapCard2/UnlockTrapButton2/NotAffordablePrice")) << "never both at once";
    EXPECT_EQ(SpriteOf("Board/TrapCard2/UnlockTrapButton2"), Art("buttons/ButtonPrimary"));
    Coins().RemoveGoldCoins(1);
    EXPECT_EQ(SpriteOf("Board/TrapCard2/UnlockTrapButton2/Coin"), Art("icons/CoinDisabled"));
}

TEST_F(TrapCardTest, TheUnlockButtonUnlocksForGoldAndShowsTheTrapUnlocked) {
    Save({200});
    Start();
    OpenUpgradeScreen();
    Click("UnlockTrapButton2");
    // 200 less the unlock price of 150.
    EXPECT_EQ(Record().GoldCoins, 50);
    // Reads the stored file to show that the unlock was saved and not only changed in memory.
    EXPECT_NE(data.Read(std::string("Traps/") + kHammer + ".json").find("\"Unlocked\":true"), std::string::npos);
    EXPECT_EQ(HammerLook(), (Look{true, false, false, false, false, "Hammer", "", ""}));
    const auto* traps = scene->FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>()->TrapBehaviour();
    EXPECT_TRUE((*traps)[1]->GetGameObject().ActiveSelf()) << "the trap stands on the lane";
}

TEST_F(TrapCardTest, AnUnlockShortOfGoldOpensTheCoinOffersAndChangesNothing) {
    Save({100});
    Start();
    OpenUpgradeScreen();
    // The scene has no coin offers yet: the card is bound over a coin manager with a stand-in one.
    auto& popup = scene->CreateObject("Offers").AddComponent<CurrencyTesting::FakeCoinOffersPopup>();
    popup.Use(journal);
    offersCoins.emplace(Game::CurrencySystem::CoinManager::LabelRef{}, Game::CurrencySystem::CoinManager::LabelRef{},
                        Game::CurrencySystem::CoinManager::LabelRef{},
                        Game::CurrencySystem::CoinManager::PopupRef(&popup), Record());
    auto* hammer = (*scene->FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>()->TrapBehaviour())[1].Get();
    auto* energy = scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    Card(2).Initialize(*offersCoins, std::make_shared<Game::UpgradeSystem::UpgradableTrapBehaviour>(*hammer, *offersCoins, *energy));
    Run(0.1f);

    Click("UnlockTrapButton2");
    // The missing amount is 150 less 100. The journal also fixes the order: the popup is told the
    // amount before it opens.
    EXPECT_EQ(journal, (CurrencyTesting::Journal{"offers missing 50", "offers open"}));
    EXPECT_EQ(Record().GoldCoins, 100);
    EXPECT_TRUE(Shown("Board/TrapCard2/UnlockTrapButton2/NotAffordablePrice")) << "still locked";
    Card(2).Dispose();
}

TEST_F(TrapCardTest, ABindingRepeatedAnswersEachChangeOnce) {
    Save({100});
    Start();
    TrapCard& card = Card(2);
    // Shows that Start has already bound the card, so the loop below repeats a binding rather than
    // making the first one.
    ASSERT_EQ(card.Adapter(), Panel().TrapUpgradable(1)) << "the card holds the screen's adapter, which the driver's words use too";
    auto* hammer = (*scene->FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>()->TrapBehaviour())[1].Get();
    auto* energy = scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    // Each pass brings a new adapter over the same trap. Initialize has to replace the earlier
    // binding; if it only added one, the receiver counts below would grow with every pass.
    for (int i = 0; i < 5; ++i)
        card.Initialize(Coins(), std::make_shared<Game::UpgradeSystem::UpgradableTrapBehaviour>(*hammer, Coins(), *energy));
    // The events list their receivers as untyped addresses, so the card is compared by its own
    // address.
    const auto count = [&](const std::vector<const void*>& receivers) {
        return std::count(receivers.begin(), receivers.end(), static_cast<const void*>(&card));
    };
    EXPECT_EQ(count(BusSystem::GoldChanged.Receivers()), 1);
    EXPECT_EQ(count(BusSystem::ReturnMenu.Receivers()), 1);
    card.Dispose();
    // One Dispose is enough however many times the card was initialised.
    EXPECT_EQ(count(BusSystem::GoldChanged.Receivers()), 0);
    EXPECT_EQ(card.Adapter(), nullptr) << "a disposed card binds nothing";
}

} // namespace
