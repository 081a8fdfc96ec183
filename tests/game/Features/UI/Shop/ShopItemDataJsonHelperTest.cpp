// The coin packs of the remote shop text: extra keys are ignored, missing ones read as zero, and a
// text that is not a shop document is refused with the place of its fault.
#include "game/Features/UI/Shop/ShopItemDataJsonHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Extra keys sit at each depth here: Sku inside the product, Tag beside it, Bundles and Version
// beside the list. None of them may disturb the packs or add an error.
TEST(ShopItemDataJsonHelper, ReadsThePacksInOrderIgnoringExtraKeysAndZeroingMissingOnes) {
    Engine::Serialization::LoadErrors errors;
    const auto packs = ShopItemDataJsonHelper::FromJson(
        R"({"Gems":[{"Product":{"Id":4,"CoinType":"Coin","Amount":500,"DefaultPrice":0.99,"IconType":2,"Sku":"x"},"Tag":1},
                    {"Product":{"CoinType":"Gem","Amount":1500.0}},
                    {}],
            "Bundles":[{"Product":{"CoinMultiplierType":"x2"}}], "Version":3})",
        errors);
    // The streamed message is built only when the assertion fails, so a successful read never
    // calls front() on the empty error list.
    ASSERT_TRUE(packs) << errors.front().Line();
    EXPECT_TRUE(errors.empty());
    // 1500.0 counts as a whole number because it has no fraction, and the entry without any
    // Product still yields a zeroed record, so later packs would keep their positions.
    EXPECT_EQ(*packs, (std::vector<ShopItemData>{{{4, "Coin", 500, 0.99, 2}}, {{0, "Gem", 1500, 0.0, 0}}, {}}));
}

TEST(ShopItemDataJsonHelper, ATextWithoutTheListHasNoPacks) {
    for (const char* text : {"{}", R"({"Bundles":[]})"}) {
        Engine::Serialization::LoadErrors errors;
        // An empty optional does not equal an empty vector, so this tells a document that was read
        // and has no packs from one that was refused.
        EXPECT_EQ(ShopItemDataJsonHelper::FromJson(text, errors), std::vector<ShopItemData>{}) << text;
    }
}

TEST(ShopItemDataJsonHelper, ATextThatIsNotAShopDocumentIsRefusedWithThePlaceOfItsFault) {
    struct Case {
        const char* text;
        std::string error; // the start of the first error line
    };
    // The paths count from zero: a fault in the second pack reads /Gems/1. 2147483648 and
    // -2147483649 each lie one step outside the 32-bit range.
    const Case cases[] = {
        {"", "ShopItemDatas: "},
        {R"({"Gems":[{"Product":{"Id":0,"Amount":5)", "ShopItemDatas: "}, // truncated
        {"[1, 2]", "ShopItemDatas: expected a JSON object, got a list"},
        {R"("Gems")", "ShopItemDatas: expected a JSON object"},
        {R"({"Gems":{"Product":{}}})", "ShopItemDatas: /Gems: expected a list"},
        {R"({"Gems":[3]})", "ShopItemDatas: /Gems/0: expected an object"},
        {R"({"Gems":[{"Product":[]}]})", "ShopItemDatas: /Gems/0/Product: expected an object"},
        {R"({"Gems":[{"Product":{}},{"Product":{"Amount":"500"}}]})", "ShopItemDatas: /Gems/1/Product/Amount: expected a whole number"},
        {R"({"Gems":[{"Product":{"Amount":2.5}}]})", "ShopItemDatas: /Gems/0/Product/Amount: expected a whole number"},
        {R"({"Gems":[{"Product":{"Amount":2147483648}}]})", "ShopItemDatas: /Gems/0/Product/Amount: expected a whole number of 32 bits"},
        {R"({"Gems":[{"Product":{"IconType":-2147483649}}]})", "ShopItemDatas: /Gems/0/Product/IconType: expected a whole number"},
        {R"({"Gems":[{"Product":{"DefaultPrice":"0.99"}}]})", "ShopItemDatas: /Gems/0/Product/DefaultPrice: expected a number"},
        {R"({"Gems":[{"Product":{"CoinType":1}}]})", "ShopItemDatas: /Gems/0/Product/CoinType: expected a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::Serialization::LoadErrors errors;
        EXPECT_EQ(ShopItemDataJsonHelper::FromJson(c.text, errors), std::nullopt);
        // front() needs at least one error, so this must stop the test before the next line reads
        // it.
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(errors.front().Line().starts_with(c.error)) << errors.front().Line();
    }
}

// The counterpart of the two out-of-range cases above: the last values inside the range must still
// be accepted.
TEST(ShopItemDataJsonHelper, TheRangeEndsOfAWholeNumberStillRead) {
    Engine::Serialization::LoadErrors errors;
    const auto packs =
        ShopItemDataJsonHelper::FromJson(R"({"Gems":[{"Product":{"Amount":2147483647,"Id":-2147483648}}]})", errors);
    ASSERT_TRUE(packs);
    EXPECT_EQ(packs->front().Product.Amount, 2147483647);
    // The literal 2147483648 does not fit a 32-bit int, so the right side has a wider type and Id
    // is widened for the comparison.
    EXPECT_EQ(packs->front().Product.Id, -2147483648);
}

} // namespace
