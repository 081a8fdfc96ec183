// A multiplier bundle bought raises the player's coin multiplier for good and never lowers it;
// the card shows its texts from its record.
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

using Game::DB::CoinMultiplierType;
using ShopTesting::ShopTest;

// Covers a bundle from its purchase to its effect on coins. The first test goes through the store
// and checks the record, the saved file and the Purchased event; the second calls OnPurchase
// directly and watches the coin manager. The multiplier is stored as 0, 1 or 2 for none, double
// and triple, and a purchase keeps the higher of the owned and the bought one.
TEST_F(ShopTest, ABundleRaisesTheMultiplierAndNeverLowersIt) {
    struct Case {
        int owned;
        const char* bought;
        CoinMultiplierType after;
    };
    // Owning 2 and buying "x2" stays at triple. A text that names no known multiplier, "x5" or an
    // empty one, leaves the owned value as it was.
    const Case cases[] = {
        {0, "x2", CoinMultiplierType::Double}, {0, "x3", CoinMultiplierType::Triple},
        {1, "x3", CoinMultiplierType::Triple}, {1, "x2", CoinMultiplierType::Double},
        {2, "x2", CoinMultiplierType::Triple}, {2, "x3", CoinMultiplierType::Triple},
        {0, "x5", CoinMultiplierType::None},   {1, "", CoinMultiplierType::Double},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "owning " << c.owned << ", buying \"" << c.bought << "\"");
        data.Write("GameData.json", R"({"CoinMultiplierType":)" + std::to_string(c.owned) + "}");
        container->ShopItemDatas =
            std::string(R"({"Bundles":[{"Product":{"CoinMultiplierType":")") + c.bought + R"(","BundleName":"B"}}]})";
        // The same product is sold in each case, so what is granted depends on the shop text and
        // not on the product id.
        Build({}, {"bundle_x2"});
        ASSERT_TRUE(ShopSetUp());
        std::vector<std::string> raised;
        struct Listener {
            std::vector<std::string>* raised;
            void OnPurchased(const std::string& multiplier) { raised->push_back(multiplier); }
        } listener{&raised};
        bundles[0]->Purchased.Subscribe(&listener, &Listener::OnPurchased);
        bundles[0]->TryToPurchase();
        Frames(2);
        // The listener lives only for this round of the loop, so it is taken off before it goes.
        bundles[0]->Purchased.Unsubscribe(&listener, &Listener::OnPurchased);
        EXPECT_EQ(Record().CoinMultiplierType, c.after);
        EXPECT_NE(data.Read("GameData.json").find("\"CoinMultiplierType\":" + std::to_string(static_cast<int>(c.after))),
                  std::string::npos)
            << "saved";
        // The event carries the text as bought, even when the multiplier did not change.
        EXPECT_EQ(raised, std::vector<std::string>{c.bought}) << "raised after every completed purchase";
        Restart();
    }
}

TEST_F(ShopTest, ALaterCoinGainIsMultipliedByTheBundleBought) {
    container->ShopItemDatas = ShopTesting::ShopText(0, 2);
    Build({}, {"bundle_x2", "bundle_x3"});
    ASSERT_TRUE(ShopSetUp());
    auto& manager = *coins->GetCoinManager();
    bundles[0]->OnPurchase();
    manager.AddTemporaryCoins(7);
    EXPECT_EQ(manager.TemporaryCoins(), 14);
    bundles[1]->OnPurchase();
    manager.AddTemporaryCoins(7);
    // 14 + 7 x 3 = 35: coins already pending are not multiplied again.
    EXPECT_EQ(manager.TemporaryCoins(), 35);
}

} // namespace
