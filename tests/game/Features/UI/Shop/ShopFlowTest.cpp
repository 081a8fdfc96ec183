// The shop in the game's own scene, as a player meets it: taps on the cards, answered on the
// desktop store's confirm sheet or ahead by the store, the bundles' heading going with the last
// of them, and the coin offers of a purchase short of gold.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopStoreOverlay.h"
#include "engine/ui/Text.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Src/OpenPopups.h"
#include "tests/support/GameSceneTest.h"

#include <string>
#include <vector>

namespace {

// Plays the shop in the full game scene with the desktop store. Buy answers the confirm sheet by a
// tap, BuyCompleted settles the answer beforehand, and the results are read from the live record,
// the saved file and which objects can be found. Several tests tear the scene down and open the
// shop again over the same data folder, so whatever holds at the second start must have come from
// the saved record.
class ShopFlowTest : public TestSupport::GameSceneTest {
protected:
    /// The splash has gone and the shop screen has slid in.
    void OpenShop() {
        StartScene();
        Run(3.5f);
        Click("ShopTab");
        Run(1.0f);
    }
    /// Taps `button`, then answers the store's sheet with `answer` (its buy or cancel button).
    void Buy(const std::string& button, const std::string& answer) {
        Click(button);
        // Gives the sheet time to come up before its button is tapped; the longer run after the
        // answer lets the purchase reach the card.
        Run(0.2f);
        Click(answer);
        Run(0.5f);
    }
    /// Taps `button` over the store's decided answer, as the driver's `store complete` decides it.
    void BuyCompleted(const std::string& button) {
        // Must come before the click, because it decides the next purchase, not one already asked
        // about.
        scene->FindObjectOfType<Engine::Services::DesktopStoreOverlay>(true)->Store()->DecideNext(true);
        Click(button);
        Run(0.5f);
    }
    // Looked up on each call, because a test that starts the scene again gets a new record object.
    Game::DB::GameData& Record() { return *scene->FindObjectOfType<Game::DB::LocalDB>()->GameData(); }
    std::string SavedRecord() const { return data.Read("GameData.json"); }
    bool Shown(const std::string& name) { return scene->FindObject(name) != nullptr; }

    Engine::LogCapture log;
};

TEST_F(ShopFlowTest, APackBoughtAddsItsGoldAndSavesItACancelledOneChangesNothing) {
    OpenShop();
    // Amounts are compared with the gold at the start, so the test does not depend on what the
    // player begins with.
    const int gold = Record().GoldCoins;
    Buy("BuySmallPack", "StoreBuyButton");
    EXPECT_EQ(Record().GoldCoins, gold + 500);
    EXPECT_NE(SavedRecord().find("\"GoldCoins\":" + std::to_string(gold + 500)), std::string::npos) << SavedRecord();
    EXPECT_FALSE(Shown("StoreSheet")) << "the sheet goes with its answer";

    // The saved gold is read again after the cancel: it must still be the amount from the first
    // purchase.
    Buy("BuyLargePack", "StoreCancelButton");
    EXPECT_EQ(Record().GoldCoins, gold + 500);
    EXPECT_NE(SavedRecord().find("\"GoldCoins\":" + std::to_string(gold + 500)), std::string::npos);
}

TEST_F(ShopFlowTest, TheDoubleCoinsBundleOwnedHidesItsCardNowAndAtTheNextStart) {
    OpenShop();
    Buy("BuyDoubleCoins", "StoreBuyButton");
    EXPECT_EQ(Record().CoinMultiplierType, Game::DB::CoinMultiplierType::Double);
    EXPECT_NE(SavedRecord().find("\"CoinMultiplierType\":1"), std::string::npos) << SavedRecord();
    EXPECT_FALSE(Shown("DoubleCoins"));
    EXPECT_TRUE(Shown("TripleCoins")) << "x3 stays on offer";

    // Only the data folder carries over to the new scene, so the hidden card follows from the
    // saved multiplier.
    TearDownScene();
    OpenShop();
    EXPECT_FALSE(Shown("DoubleCoins"));
    EXPECT_TRUE(Shown("TripleCoins"));
}

TEST_F(ShopFlowTest, TheCoinsForeverHeadingGoesWithTheLastBundleCardNowAndAtTheNextStart) {
    struct Case {
        const char* name;
        std::vector<std::string> bought;
        bool headingShown;
    };
    // Buying x3 alone also takes away the x2 card, which would add nothing for a player with
    // triple coins. That leaves no bundle, so the heading goes; x2 alone leaves the x3 card and
    // its heading.
    const Case cases[] = {
        {"x2 owned", {"BuyDoubleCoins"}, true},
        {"x3 owned", {"BuyTripleCoins"}, false},
        {"x2, then x3 owned", {"BuyDoubleCoins", "BuyTripleCoins"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before each case's first start, since otherwise the multiplier bought in the
        // case before would already hide cards.
        data.Write("GameData.json", Game::DB::GameDataJson::Write(TestSupport::ReturningPlayer()));
        OpenShop();
        EXPECT_TRUE(Shown("BundlesHeading"));
        for (const std::string& button : c.bought) BuyCompleted(button);
        EXPECT_FALSE(Shown("StoreSheet")) << "the decided answer needs no tap on the sheet";
        EXPECT_FALSE(Shown("DoubleCoins"));
        EXPECT_EQ(Shown("BundlesHeading"), c.headingShown);
        TearDownScene();
        OpenShop();
        EXPECT_EQ(Shown("BundlesHeading"), c.headingShown) << "at the next start";
        TearDownScene();
    }
}

TEST_F(ShopFlowTest, ATrapUnlockShortOfGoldOpensTheCoinOffersWhoseFirstPackCanBeBought) {
    StartScene();
    Run(3.5f);
    const int gold = Record().GoldCoins;
    Click("UpgradeTab");
    Run(0.6f);
    // The test needs a player with less than 150 gold. The title then names the difference: with
    // 20 gold, for example, it would read "Missing Coins 130".
    Click("UnlockTrapButton2"); // the hammer's unlock, 150 gold
    Run(1.0f);
    EXPECT_EQ(Record().GoldCoins, gold) << "nothing is bought";
    EXPECT_EQ(Game::UISystem::OpenPopups(*scene), (std::vector<std::string>{"IAPCoinOffersPopup"}));
    const Engine::Transform* title = scene->FindObject("IAPCoinOffersPopup")->GetTransform().Find("View/Title/Text");
    // Stops here when the path inside the popup does not lead to the title, because the next line
    // dereferences it.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(), "Missing Coins " + std::to_string(150 - gold));
    EXPECT_EQ(scene->FindObject("Offers")->GetTransform().ChildCount(), 3u) << "one panel per offered pack";

    Buy("BuyOffer", "StoreBuyButton");
    // The pack is credited in full; the price of the trap is not taken from it, so the unlock is
    // not carried out by this purchase.
    EXPECT_EQ(Record().GoldCoins, gold + 500) << "the first offer is the small pack";
    Run(0.5f);
    EXPECT_FALSE(Shown("Offers")) << "a completed purchase closes the popup";
    EXPECT_TRUE(Game::UISystem::OpenPopups(*scene).empty());
}

TEST_F(ShopFlowTest, ABrokenRemoteShopTextStillGivesAWorkingShop) {
    // The file itself is valid JSON; only the text inside ShopItemDatas is cut off. So the
    // configuration loads, and it is the shop that meets the broken text and falls back.
    data.Write("remote-config.json", R"({"ShopItemDatas": "{\"Gems\":[{\"Product\":{\"Amount\":5"})");
    OpenShop();
    const int gold = Record().GoldCoins;
    Buy("BuySmallPack", "StoreBuyButton");
    EXPECT_EQ(Record().GoldCoins, gold + 500) << "the authored packs are on sale";
    EXPECT_TRUE(Shown("DoubleCoins"));
    bool warned = false;
    // Compares only the start of the line, as the reader's own error follows the bracket. Other
    // warnings may be logged beside it.
    for (const std::string& line : log.Messages(Engine::LogLevel::Warning))
        warned = warned || line.starts_with("Shop: the remote coin packs do not read (ShopItemDatas: ");
    EXPECT_TRUE(warned);
}

} // namespace
