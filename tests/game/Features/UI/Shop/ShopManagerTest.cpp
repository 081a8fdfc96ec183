// The shop's set-up from the remote text: records go to the cards in order once the publisher
// services are ready, owned bundles hide, and remote text that does not fit never stops it.
#include "tests/game/Features/UI/Shop/ShopFixture.h"

#include "engine/core/GameObject.h"

namespace {

using ShopTesting::ShopTest;
using ShopTesting::ShopText;
using Game::DB::CoinMultiplierType;

// Order matters in both lists: the tests address cards by index and expect the x2 bundle at 0 and
// the x3 bundle at 1.
const std::vector<std::string> kPacks = {"coins_small", "coins_medium", "coins_large"};
const std::vector<std::string> kBundles = {"bundle_x2", "bundle_x3"};

// The warnings about the offers; the code-built cards have no pictures, which each says.
std::vector<std::string> OfferWarnings(const Engine::LogCapture& log) {
    std::vector<std::string> offers;
    // The picture warnings are recognised by their wording alone. If that phrase changes, they
    // pass the filter and the exact counts in the tests below fail.
    for (const std::string& line : log.Messages(Engine::LogLevel::Warning))
        if (line.find("names the picture") == std::string::npos) offers.push_back(line);
    return offers;
}

// One flag per card in card order, so a single comparison covers which bundles are hidden and how
// many cards there are.
std::vector<bool> Shown(const std::vector<Game::Shop::ShopBundleBehaviour*>& cards) {
    std::vector<bool> shown;
    for (const auto* card : cards) shown.push_back(card->GetGameObject().ActiveSelf());
    return shown;
}

TEST_F(ShopTest, WaitsForThePublisherServicesThenHandsEachCardItsRecordInOrder) {
    container->ShopItemDatas = ShopText(3, 2);
    // The services answer after 20 frames and the test first looks after 10, so the checks for an
    // untouched shop fall inside the wait.
    fakes->dependencyCheck->delivery = Engine::Services::FakeDelivery::AfterFrames(20);
    Build(kPacks, kBundles);
    Frames(10);
    EXPECT_FALSE(shop->IsSetUp());
    EXPECT_FALSE(packs[0]->IsGemInitialized()) << "nothing before the services are ready";
    ASSERT_TRUE(ShopSetUp());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        EXPECT_TRUE(packs[i]->IsGemInitialized());
        // The amounts 100, 200 and 300 differ per record, so two cards given each other's records
        // would be noticed.
        EXPECT_EQ(packs[i]->GetShopItemData().Product.Amount, 100 * static_cast<int>(i + 1));
    }
    EXPECT_EQ(bundles[0]->GetBundle().Product.CoinMultiplierType, "x2");
    // The names in the generated text count from zero, so the second card carries "Bundle 1".
    EXPECT_EQ(bundles[1]->GetBundle().Product.BundleName, "Bundle 1");
    EXPECT_EQ(Shown(bundles), (std::vector<bool>{true, true}));
    EXPECT_TRUE(OfferWarnings(log).empty());
}

TEST_F(ShopTest, TheSavedMultiplierHidesTheBundlesOwnedWhateverTheNumberOfCards) {
    struct Case {
        int multiplier;
        std::size_t bundleCards;
        std::vector<bool> shown;
    };
    // A saved 1 hides the first bundle and 2 hides both, while 0 and the unknown 7 hide none. The
    // rows with one or no card check that hiding stops at the cards there are: 2 would cover two
    // bundles, yet only one card or none exists.
    const Case cases[] = {
        {0, 2, {true, true}},  {1, 2, {false, true}}, {2, 2, {false, false}}, {7, 2, {true, true}},
        {2, 1, {false}},       {1, 1, {false}},       {2, 0, {}},             {1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "multiplier " << c.multiplier << ", " << c.bundleCards << " bundle cards");
        data.Write("GameData.json", R"({"CoinMultiplierType":)" + std::to_string(c.multiplier) + "}");
        container->ShopItemDatas = ShopText(3, static_cast<int>(c.bundleCards));
        // The count is cast to a signed type because iterator offsets are signed. With a count of
        // 1 only bundle_x2 is built, with 0 the list is empty.
        Build(kPacks, std::vector<std::string>(kBundles.begin(), kBundles.begin() + static_cast<long>(c.bundleCards)));
        ASSERT_TRUE(ShopSetUp());
        EXPECT_EQ(Shown(bundles), c.shown);
        Restart();
    }
}

TEST_F(ShopTest, ABundleBoughtHidesTheCardsItsMultiplierOwns) {
    container->ShopItemDatas = ShopText(3, 2);
    Build(kPacks, kBundles);
    ASSERT_TRUE(ShopSetUp());
    // The purchase callback is called directly, without a tap, so this covers what follows a
    // purchase and not the way to it.
    bundles[0]->OnPurchase();
    EXPECT_EQ(Shown(bundles), (std::vector<bool>{false, true})) << "x2 leaves x3 on offer";
    bundles[1]->OnPurchase();
    EXPECT_EQ(Shown(bundles), (std::vector<bool>{false, false}));
    // The x3 purchase replaces the multiplier the x2 one brought; the record holds one value, the
    // higher.
    EXPECT_EQ(Record().CoinMultiplierType, CoinMultiplierType::Triple);
}

TEST_F(ShopTest, RemoteTextThatDoesNotReadFallsBackToTheAuthoredOffersAndTheRestOfTheSetUpRuns) {
    // The first two texts are not complete JSON and the third is a list instead of an object. The
    // last is valid JSON with a wrong type inside each list, so there both lists have to fail on
    // their own fields.
    for (const char* broken : {"", "{\"Gems\":[{\"Product\":{\"Amount\":5", "[]", R"({"Gems":[{"Product":{"Amount":"lots"}}],"Bundles":[{"Product":{"BundleName":3}}]})"}) {
        SCOPED_TRACE(broken);
        container->ShopItemDatas = broken;
        // A saved multiplier of 1 gives the hiding step something to do, which shows that the
        // set-up went on after both reads failed.
        data.Write("GameData.json", R"({"CoinMultiplierType":1})");
        Build(kPacks, kBundles);
        ASSERT_TRUE(ShopSetUp());
        // The authored defaults of the shipped container: three packs and the two bundles.
        EXPECT_TRUE(packs[2]->IsGemInitialized());
        EXPECT_EQ(packs[0]->GetShopItemData().Product.Amount, 500);
        EXPECT_EQ(bundles[1]->GetBundle().Product.CoinMultiplierType, "x3");
        EXPECT_EQ(Shown(bundles), (std::vector<bool>{false, true})) << "the owned bundle still hides";
        const auto warnings = OfferWarnings(log);
        // One warning per list, packs first. The assertion guards the two indexed reads that
        // follow.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_TRUE(warnings[0].starts_with("Shop: the remote coin packs do not read (ShopItemDatas: ")) << warnings[0];
        EXPECT_TRUE(warnings[1].starts_with("Shop: the remote bundles do not read (ShopItemDatas: ")) << warnings[1];
        Restart();
    }
}

TEST_F(ShopTest, EachListFallsBackOnItsOwn) {
    // Gems is a good list with one record, while Bundles is a number. A refusal of the whole
    // document would lose the 42.
    container->ShopItemDatas = R"({"Gems":[{"Product":{"Amount":42}}],"Bundles":7})";
    Build(kPacks, kBundles);
    ASSERT_TRUE(ShopSetUp());
    EXPECT_EQ(packs[0]->GetShopItemData().Product.Amount, 42) << "the packs read";
    // A list that reads is used as it is: the authored packs do not fill the cards its single
    // record leaves over.
    EXPECT_FALSE(packs[1]->IsGemInitialized());
    EXPECT_EQ(bundles[0]->GetBundle().Product.BundleName, "Double Coins") << "the authored bundles";
    EXPECT_EQ(OfferWarnings(log).size(), 1u);
}

TEST_F(ShopTest, RecordsBeyondTheCardsAreLeftOutWithAWarningAndCardsBeyondTheRecordsStayUnset) {
    // Two cards for five packs leave three out, and one card for three bundles leaves two out,
    // which are the numbers the warnings must name.
    container->ShopItemDatas = ShopText(5, 3);
    Build({"coins_small", "coins_medium"}, {"bundle_x2"});
    ASSERT_TRUE(ShopSetUp());
    EXPECT_TRUE(packs[1]->IsGemInitialized());
    EXPECT_EQ(OfferWarnings(log),
              (std::vector<std::string>{
                  "Shop: ShopItemDatas lists 5 coin packs but the shop has 2 cards for them; the last 3 are not offered.",
                  "Shop: ShopItemDatas lists 3 bundles but the shop has 1 cards for them; the last 2 are not offered."}));
    Restart();
    // The opposite imbalance: one pack record for three cards, and no bundle record for two.
    container->ShopItemDatas = ShopText(1, 0);
    Build(kPacks, kBundles);
    ASSERT_TRUE(ShopSetUp());
    EXPECT_TRUE(packs[0]->IsGemInitialized());
    EXPECT_FALSE(packs[1]->IsGemInitialized());
    // A bundle card without a record stays visible, since only an owned multiplier hides it.
    EXPECT_EQ(Shown(bundles), (std::vector<bool>{true, true}));
}

} // namespace
