// "Missing Coins {0}": one panel for each offered product that a card set up by the shop sells,
// in the order of the offers; a bought offer adds its gold, saves and closes.
#include "game/Features/UI/GlobalPopups/IAPCoinOffersPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Engine::Services::PurchaseFailureReason;
using Engine::Services::PurchaseOutcome;
using Game::UISystem::IAPCoinOffersPopup;
using ShopTesting::ShopText;

// Builds the shop with the given pack cards plus the offers popup, which makes its panels from the
// offers in the container and the cards the shop has set up. Tests fill the container and any
// saved data first, then build, wait for OffersSetUp and look at the panels, the title or the
// record.
class IAPCoinOffersPopupTest : public ShopTesting::ShopTest {
protected:
    void BuildWithPopup(const std::vector<std::string>& packProducts) {
        // The popup is placed and its references are found inside the callback, as part of
        // building the scene.
        Build(packProducts, {}, [this] {
            offers = Place("ui/shop/IAPCoinOffersPopup.json")->GetComponent<IAPCoinOffersPopup>();
            offers->FindReferences();
        });
    }
    // The set-up finishes over later frames, so it is waited for by ticking; checking the panels
    // before that could find none.
    bool OffersSetUp() { return TickUntil([this] { return offers->IsInitialized; }); }
    // Panels are told apart by amount: each card grants a different one, so the list shows which
    // card a panel came from and in which order.
    std::vector<int> PanelAmounts() const {
        std::vector<int> amounts;
        for (const auto& panel : offers->Panels()) amounts.push_back(panel->Amount());
        return amounts;
    }
    bool ViewShown() const { return offers->GetTransform().Find("View")->GetGameObject().ActiveSelf(); }
    std::string Title() const {
        return offers->GetTransform().Find("View/Title/Text")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
    IAPCoinOffersPopup* offers = nullptr;
};

TEST_F(IAPCoinOffersPopupTest, MakesOnePanelPerOfferedProductThatASetUpCardSellsInTheOrderOfTheOffers) {
    struct Case {
        const char* name;
        const char* offered;
        int records;
        std::vector<std::string> cards;
        std::vector<int> panels; // their amounts: card i grants 100 x (i + 1)
    };
    // The offers lead and the cards are searched for each of them. One offer sold by two cards
    // gives two panels, 100 and 200; one card offered twice gives 100 and 100. With a single
    // record just the first card is set up, so the offers for the medium and large packs match
    // nothing.
    const Case cases[] = {
        {"each offer once", R"(["coins_small","coins_large"])", 3, {"coins_small", "coins_medium", "coins_large"}, {100, 300}},
        {"in the offers' order", R"(["coins_large","coins_small"])", 3, {"coins_small", "coins_medium", "coins_large"}, {300, 100}},
        {"unmatched", R"(["coins_huge"])", 3, {"coins_small", "coins_medium", "coins_large"}, {}},
        {"two cards sell it", R"(["coins_small"])", 2, {"coins_small", "coins_small"}, {100, 200}},
        {"listed twice", R"(["coins_small","coins_small"])", 1, {"coins_small"}, {100, 100}},
        {"more cards than records", R"(["coins_small","coins_medium","coins_large"])", 1,
         {"coins_small", "coins_medium", "coins_large"}, {100}},
        {"no offers", R"({"CoinOffers":[]})", 3, {"coins_small"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->ShopItemDatas = ShopText(c.records, 0);
        const std::string offered = c.offered;
        // A bare list is wrapped into the object the popup reads; the last case brings the whole
        // object and is used as it stands.
        container->IAPCoinOffersPopup = offered.starts_with("[") ? R"({"CoinOffers":)" + offered + "}" : offered;
        BuildWithPopup(c.cards);
        // Also holds for the cases that end with no panels: the popup must report itself ready
        // instead of waiting for a match.
        ASSERT_TRUE(OffersSetUp()) << "the set-up ends whatever the cards received";
        EXPECT_EQ(PanelAmounts(), c.panels);
        // Ends the case's scene so that the next one can be built with other data.
        Restart();
    }
}

TEST_F(IAPCoinOffersPopupTest, OffersThatDoNotReadFallBackToTheAuthoredOnesWithAWarning) {
    container->ShopItemDatas = ShopText(3, 0);
    // One entry of the wrong type discards the whole list: keeping the readable "coins_small"
    // would give just 100, not the three authored offers.
    container->IAPCoinOffersPopup = R"({"CoinOffers":["coins_small",3]})";
    BuildWithPopup({"coins_small", "coins_medium", "coins_large"});
    ASSERT_TRUE(OffersSetUp());
    EXPECT_EQ(PanelAmounts(), (std::vector<int>{100, 200, 300})) << "the shipped offers: small, medium, large";
    // The whole message is compared. Its path counts from 0, so /CoinOffers/1 is the number 3 in
    // second place.
    const auto warnings = log.Messages(Engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "IAPCoinOffersPopup: the remote coin offers do not read (IAPCoinOffersPopup: /CoinOffers/1: "
                        "expected a text, got 3); the authored ones are offered."),
              warnings.end());
}

TEST_F(IAPCoinOffersPopupTest, AGoldShortfallOpensItWithTheMissingAmount) {
    container->ShopItemDatas = ShopText(1, 0);
    BuildWithPopup({"coins_small"});
    ASSERT_TRUE(OffersSetUp());
    EXPECT_FALSE(ViewShown());
    // A new player holds 20 gold, so a price of 50 is 30 short. The refused purchase opens the
    // popup by itself; the test never calls Open before this check.
    EXPECT_FALSE(coins->GetCoinManager()->TryBuyWithGoldCoins(50));
    EXPECT_TRUE(ViewShown());
    EXPECT_EQ(Title(), "Missing Coins 30");
    offers->Open();
    EXPECT_EQ(Title(), "Missing Coins 30") << "an opening without a new amount keeps the text";
}

TEST_F(IAPCoinOffersPopupTest, ABoughtOfferAddsItsGoldSavesAndClosesAndAFailedOneChangesNothing) {
    // Written before the build, so the game starts from this record. The stored multiplier is
    // there to show that bought gold is not multiplied.
    data.Write("GameData.json", R"({"GoldCoins":20,"CoinMultiplierType":2})");
    container->ShopItemDatas = ShopText(3, 0);
    container->IAPCoinOffersPopup = R"({"CoinOffers":["coins_small","coins_medium","coins_large"]})";
    BuildWithPopup({"coins_small", "coins_medium", "coins_large"});
    ASSERT_TRUE(OffersSetUp());
    // Fatal on purpose: the lines below index the panels, and a shorter list would be read out of
    // range.
    ASSERT_EQ(offers->Panels().size(), 3u);
    offers->SetMissingAmount(80);
    offers->Open();
    Frames(10);

    // Applies to the first purchase; the second completes.
    fakes->store->outcomes = {PurchaseOutcome{false, PurchaseFailureReason::PaymentDeclined}};
    offers->Panels()[1]->Purchase();
    Frames(10);
    EXPECT_EQ(Record().GoldCoins, 20);
    EXPECT_TRUE(ViewShown()) << "a failed purchase leaves the popup open";

    offers->Panels()[1]->Purchase();
    Frames(10);
    // The panel at index 1 comes from the second card, which grants 100 x 2 = 200, and 20 + 200 =
    // 220.
    EXPECT_EQ(Record().GoldCoins, 220) << "200, the multiplier does not apply";
    // Read back from the stored file: the purchase saves by itself, not at some later save.
    EXPECT_NE(data.Read("GameData.json").find("\"GoldCoins\":220"), std::string::npos);
    EXPECT_FALSE(ViewShown()) << "closed";
    EXPECT_EQ(fakes->store->purchases, (std::vector<std::string>{"coins_medium", "coins_medium"}));
}

} // namespace
