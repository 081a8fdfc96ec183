// A coin pack bought: its gold is added at once without the multiplier and saved; the answer of
// the store reaches only the card that asked, even when another card sells the same product.
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using ShopTesting::ShopTest;
using ShopTesting::ShopText;
using Engine::Services::PurchaseFailureReason;
using Engine::Services::PurchaseOutcome;

// Buys coin packs through the fake store and compares the record in memory with the one on disk.
// The order matters throughout: the shop text and any saved record come before Build, which loads
// the record, and ShopSetUp must hold before a card is pressed. The store answers some frames
// later, so each test ticks the scene before it looks at the gold.
int SavedGold(const Engine::IO::Testing::TemporaryDataFolder& data) {
    const std::string saved = data.Read("GameData.json");
    const auto at = saved.find("\"GoldCoins\":");
    // The search text is 12 characters long, so at + 12 is the first digit, and stoi stops at the
    // comma or brace after the number. The result is -1 when the key is not there, as with a
    // record never saved.
    return at == std::string::npos ? -1 : std::stoi(saved.substr(at + 12));
}

TEST_F(ShopTest, ABoughtPackAddsItsAmountWithoutTheMultiplierWhateverItsCoinTypeAndSavesIt) {
    struct Case {
        int multiplier;
        const char* coinType;
    };
    // The saved multipliers 1 and 2 mean double and triple, yet each case must end at 20 + 500 =
    // 520. The last one shows that a "Gem" pack pays out in gold too.
    for (const Case& c : {Case{0, "Coin"}, Case{1, "Coin"}, Case{2, "Coin"}, Case{2, "Gem"}}) {
        SCOPED_TRACE(testing::Message() << "multiplier " << c.multiplier << ", " << c.coinType);
        data.Write("GameData.json", R"({"GoldCoins":20,"CoinMultiplierType":)" + std::to_string(c.multiplier) + "}");
        container->ShopItemDatas = std::string(R"({"Gems":[{"Product":{"CoinType":")") + c.coinType +
                                   R"(","Amount":500}}]})";
        Build({"coins_small"}, {});
        ASSERT_TRUE(ShopSetUp());
        packs[0]->TryToPurchase();
        EXPECT_EQ(Record().GoldCoins, 20) << "nothing before the store answers";
        Frames(2);
        EXPECT_EQ(Record().GoldCoins, 520);
        EXPECT_EQ(SavedGold(data), 520);
        EXPECT_EQ(fakes->store->purchases, std::vector<std::string>{"coins_small"});
        // Fresh fakes as well as a fresh scene: the list of purchases starts empty again, so one
        // entry is right for each case.
        Restart();
    }
}

TEST_F(ShopTest, AFailedPurchaseChangesNothing) {
    container->ShopItemDatas = ShopText(1, 0);
    Build({"coins_small"}, {});
    ASSERT_TRUE(ShopSetUp());
    fakes->store->outcomes = {PurchaseOutcome{false, PurchaseFailureReason::UserCancelled}};
    packs[0]->TryToPurchase();
    Frames(3);
    // 20 is the gold of a new record, as this test writes no saved one.
    EXPECT_EQ(Record().GoldCoins, 20);
    EXPECT_EQ(data.Read("GameData.json"), "") << "nothing saved";
}

TEST_F(ShopTest, TheAnswerReachesOnlyTheCardThatStartedThePurchaseEvenWhenTwoSellTheSameProduct) {
    container->ShopItemDatas = ShopText(2, 0); // 100 and 200 gold
    Build({"coins_small", "coins_small"}, {});
    ASSERT_TRUE(ShopSetUp());
    packs[1]->TryToPurchase();
    Frames(2);
    // 20 + 200. Had the first card answered as well, its 100 would make it 320.
    EXPECT_EQ(Record().GoldCoins, 220) << "the second card's 200, once";
    packs[0]->TryToPurchase();
    Frames(2);
    EXPECT_EQ(Record().GoldCoins, 320);
}

TEST_F(ShopTest, ACardGoneBeforeTheAnswerGrantsNothing) {
    container->ShopItemDatas = ShopText(1, 0);
    fakes->store->purchaseDelivery = Engine::Services::FakeDelivery::AfterFrames(5);
    Build({"coins_small"}, {});
    ASSERT_TRUE(ShopSetUp());
    packs[0]->TryToPurchase();
    // The card goes before the answer, due after 5 frames; the 8 frames below run past that
    // moment.
    Engine::Destroy(packs[0]->GetGameObject());
    Frames(8);
    EXPECT_EQ(Record().GoldCoins, 20);
}

} // namespace
