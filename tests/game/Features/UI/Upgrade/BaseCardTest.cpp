// The base's card, and through it what every gold-upgrade card does: the price or "MAX" with the
// look the gold allows (a maxed card looks disabled), the stat in invariant digits, the button
// that buys and shows the new level at once, the first tutorial moved on by a purchase, and one
// refresh per change however often it is bound.
#include "engine/core/Component.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/UI/Upgrade/BaseCard.h"
#include "tests/game/Features/UI/Upgrade/UpgradeScreenTest.h"
#include "tests/support/StoneAgePrices.h"

#include <algorithm>

namespace {

using namespace UpgradeScreenTesting;
using Game::Main::BusSystem;
using Game::UISystem::BaseCard;

// The first tutorial as the cards see it: whether it is played, and how often it was moved on.
class RecordingTutorial final : public Engine::Component, public Game::UISystem::IUpgradeTutorial {
public:
    // Starts as not played, the state in which a purchase is expected to call ContinuePlaying.
    bool played = false;
    int continued = 0;
    bool IsTutorialPlayed() const override { return played; }
    void ContinuePlaying() override { ++continued; }
};

// Works on the card and the base manager of the running scene, so the tests can compare what is
// shown with the level really held.
class BaseCardTest : public UpgradeScreenTest {
protected:
    BaseCard& Card() const { return *At("Board/BaseCard").GetComponent<BaseCard>(); }
    Game::Features::BaseSystem::Src::BaseManager& Base() const {
        return *scene->FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>();
    }
    // The full path is for reading texts and sprites below the button; Click takes the object's
    // name alone.
    static constexpr const char* kButton = "Board/BaseCard/UpgradeBaseButton";
};

TEST_F(BaseCardTest, ShowsThePriceOrMaxWithTheLookTheGoldAllows) {
    struct Case {
        int savedLevel;
        int gold;
        int price;
        const char* health;
        const char* buttonArt;
        const char* coinArt;
        bool coinDrawn;
    };
    using TestSupport::StoneBasePrice;
    // Gold equal to the price is enough and one less is not. A saved level of 3 shows the price of
    // level 4; level 4 is the top, marked here by a price of -1, and looks disabled however much
    // gold there is.
    const Case cases[] = {
        {0, StoneBasePrice(1), StoneBasePrice(1), "60", "buttons/ButtonPrimary", "icons/CoinGold", true},
        {0, StoneBasePrice(1) - 1, StoneBasePrice(1), "60", "buttons/ButtonDisabled", "icons/CoinDisabled", true},
        {3, 1000, StoneBasePrice(4), "210", "buttons/ButtonPrimary", "icons/CoinGold", true},
        {4, 1000, -1, "280", "buttons/ButtonDisabled", "icons/CoinDisabled", false},
    };
    for (const Case& c : cases) {
        // Packs level and gold into one number for the trace: level 4 with 1000 gold reads 41000.
        SCOPED_TRACE(c.savedLevel * 10000 + c.gold);
        Save({c.gold});
        // Gold and level are saved before Start, so the card is tested on what the scene loads and
        // not on a later change.
        SaveLevel("Bases", kStoneBase, c.savedLevel);
        Start();
        OpenUpgradeScreen();
        EXPECT_EQ(TextOf("Board/BaseCard/Title"), "Base Health");
        EXPECT_EQ(TextOf("Board/BaseCard/Stat/Value"), c.health);
        EXPECT_EQ(TextOf(std::string(kButton) + "/Price"), c.price < 0 ? "MAX" : std::to_string(c.price));
        EXPECT_EQ(SpriteOf(kButton), Art(c.buttonArt));
        EXPECT_EQ(SpriteOf(std::string(kButton) + "/Coin"), Art(c.coinArt));
        EXPECT_EQ(Drawn(std::string(kButton) + "/Coin"), c.coinDrawn) << "no coin beside MAX";
        EXPECT_EQ(SpriteOf("Board/BaseCard/Picture"), Art("game/Base"));
        // Each case starts a scene of its own, so the previous one has to be gone before the next
        // save and start.
        TearDownScene();
    }
}

TEST_F(BaseCardTest, TheButtonBuysTheNextLevelAndShowsItAtOnce) {
    // One gold short of the second level once the first is bought.
    const int second = TestSupport::StoneBasePrice(2);
    // The first purchase takes exactly its price and leaves the second price less one, the largest
    // amount that still cannot buy.
    Save({TestSupport::StoneBasePrice(1) + second - 1});
    Start();
    OpenUpgradeScreen();
    Click("UpgradeBaseButton");
    EXPECT_EQ(Record().GoldCoins, second - 1);
    EXPECT_EQ(Base().Level(), 1);
    EXPECT_EQ(Base().Health(), 100.0f);
    // The new level must have reached the base's save file as well as the manager in memory.
    EXPECT_NE(data.Read(std::string("Bases/") + kStoneBase + ".json").find("\"PersistentIndexInProperties\":1"), std::string::npos);
    // The screen is not reopened after the press, so the new price, stat and look can come only
    // from the card's own refresh.
    EXPECT_EQ(TextOf(std::string(kButton) + "/Price"), std::to_string(second));
    EXPECT_EQ(TextOf("Board/BaseCard/Stat/Value"), "100");
    EXPECT_EQ(SpriteOf(kButton), Art("buttons/ButtonDisabled")) << "the gold left does not cover the new price";

    Click("UpgradeBaseButton");
    EXPECT_EQ(Record().GoldCoins, second - 1) << "short of gold nothing is bought";
    EXPECT_EQ(Base().Level(), 1);
}

TEST_F(BaseCardTest, APurchaseMovesTheUnplayedFirstTutorialOnAndNothingElseDoes) {
    Save({1000});
    // From level 2 two purchases remain before the top at 4: one with the tutorial unplayed, one
    // with it played. The third press then finds nothing to buy.
    SaveLevel("Bases", kStoneBase, 2);
    Start();
    auto& tutorial = scene->CreateObject("Tutorial").AddComponent<RecordingTutorial>();
    // The recorder is put in before the first press, so the count covers each purchase of this
    // test.
    Card().SetTutorialManager(Engine::Serialization::InterfaceRef<Game::UISystem::IUpgradeTutorial>(&tutorial));
    OpenUpgradeScreen();
    Click("UpgradeBaseButton");
    EXPECT_EQ(tutorial.continued, 1);
    tutorial.played = true;
    Click("UpgradeBaseButton");
    EXPECT_EQ(Base().Level(), 4);
    EXPECT_EQ(tutorial.continued, 1) << "a played tutorial is left alone";
    // Set back to unplayed so that the missing purchase is the only thing that can keep the count
    // at 1.
    tutorial.played = false;
    Click("UpgradeBaseButton");
    EXPECT_EQ(tutorial.continued, 1) << "at the top nothing is bought";
    EXPECT_EQ(TextOf(std::string(kButton) + "/Price"), "MAX");
}

TEST_F(BaseCardTest, ABindingRepeatedAnswersEachChangeOnce) {
    Save({100});
    Start();
    BaseCard& card = Card();
    // Checked before the loop, which hands the card adapters of its own making.
    ASSERT_EQ(card.Adapter(), Panel().BaseUpgradable()) << "the card holds the screen's adapter, which the driver's words use too";
    // Every round passes a new adapter, so a repeated binding cannot be recognised by its adapter
    // being the same.
    for (int i = 0; i < 5; ++i)
        card.Initialize(Coins(), std::make_shared<Game::UpgradeSystem::UpgradableBaseBehaviour>(Base(), Coins()));
    const auto count = [&](const std::vector<const void*>& receivers) {
        using Card = Game::UISystem::PermanentUpgradeCard<Game::UpgradeSystem::UpgradableBaseBehaviour>;
        // Receivers are kept as bare addresses, and the subscriber is the PermanentUpgradeCard
        // part of the card. A base part may lie at another address than the whole object, so the
        // pointer is converted to that base before its type is dropped.
        return std::count(receivers.begin(), receivers.end(), static_cast<const void*>(static_cast<Card*>(&card)));
    };
    // Two entries for one card would refresh it twice for a single change of gold.
    EXPECT_EQ(count(BusSystem::GoldChanged.Receivers()), 1);
    EXPECT_EQ(count(BusSystem::ReturnMenu.Receivers()), 1);
}

} // namespace
