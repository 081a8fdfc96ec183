// A card's product in the store: its price label, and a product the store does not sell.
#include "game/Features/UI/Shop/PurchasableProduct.h"

#include "engine/core/GameObject.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

namespace {

// Checks a card's product against the fake store's price list, then with no store in the scene at
// all. Changing the product id must refresh the label at once, without a frame in between.
class PurchasableProductTest : public ShopTesting::ShopTest {};

TEST_F(PurchasableProductTest, ThePriceLabelShowsTheStoresPriceAndKeepsItsTextForAProductNotSold) {
    Game::Shop::GemBundle* card = nullptr;
    // The panel is placed within the scene's load, so its cards start together with the store they
    // ask for prices.
    Build({}, {}, [&] {
        Engine::GameObject* panel = Place("ui/shop/ShopPanel.json");
        card = panel->GetTransform().Find("Backdrop/SmallPack")->GetGameObject().GetComponent<Game::Shop::GemBundle>();
    });
    Frames(1);
    auto price = [&] {
        return card->GetTransform().Find("BuySmallPack/Price")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    };
    EXPECT_EQ(price(), "$0.99");
    EXPECT_EQ(card->ProductId(), "coins_small");
    card->Product()->SetProductId("coins_large");
    EXPECT_EQ(price(), "$7.99");
    // An id missing from the price list leaves the label at the previous $7.99, while DisplayPrice
    // itself answers nullopt, so the two differ here.
    card->Product()->SetProductId("coins_huge");
    EXPECT_EQ(price(), "$7.99");
    EXPECT_EQ(card->Product()->DisplayPrice(), std::nullopt);
    const auto warnings = log.Messages(Engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "Shop: the store does not sell \"coins_huge\" (SmallPack); its price label keeps its text."),
              warnings.end());
}

TEST_F(PurchasableProductTest, WithoutAStoreAPurchaseFailsAtOnce) {
    Engine::Scene bare;
    Engine::LogCapture quiet;
    bare.BeginLoad();
    auto& product = bare.CreateObject("Card").AddComponent<Game::Shop::PurchasableProduct>();
    // The load is finished without a PlatformStore. The failure callback must then run inside
    // Purchase, as no frame is ticked before the check.
    bare.EndLoad();
    product.SetProductId("coins_small");
    bool failed = false;
    product.Purchase([] { FAIL() << "nothing to complete"; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

} // namespace
