// The display-only coin pack: its price in the current locale's number format, its amount in
// plain digits, and a button that never takes a press.
#include "game/Features/UI/Shop/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIInspector.h"
#include "tests/game/Features/UI/Shop/ShopFixture.h"

#include <locale>

namespace {

// A locale whose decimal point is a comma, as several languages write numbers.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ShopItemPrice, TheShortestDigitsWithTheCurrentLocalesDecimalPoint) {
    EXPECT_EQ(ShopItem::PriceText(0.99), "0.99");
    EXPECT_EQ(ShopItem::PriceText(5.0), "5");
    EXPECT_EQ(ShopItem::PriceText(12.5), "12.5");
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(ShopItem::PriceText(0.99), "0,99");
    std::locale::global(previous);
}

class ShopItemTest : public ShopTesting::ShopTest {};

TEST_F(ShopItemTest, ShowsThePriceAndThePlainAmountAndItsButtonNeverResponds) {
    ShopItem* item = nullptr;
    Build({}, {}, [&] { item = Place("ui/shop/ShopItem.json")->GetComponent<ShopItem>(); });
    item->Initialize({{0, "Coin", 1500, 2.99, 1}});
    auto textOf = [&](const char* child) {
        return item->GetTransform().Find(child)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    };
    EXPECT_EQ(textOf("Price/Text"), "2.99");
    EXPECT_EQ(textOf("Reward"), "1500") << "no k suffix";
    EXPECT_FALSE(item->GetTransform().Find("Price")->GetGameObject().GetComponent<Engine::UI::Button>()->IsInteractable());
}

} // namespace
