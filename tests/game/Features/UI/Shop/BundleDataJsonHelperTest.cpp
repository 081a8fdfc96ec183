// The multiplier bundles of the remote shop text, read as the coin packs are.
#include "game/Features/UI/Shop/BundleDataJsonHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Game::Shop::Bundle;
using Game::Shop::BundleDataJsonHelper;
using Game::Shop::BundleDataRef;

// Gives FromJson literal texts and compares whole records or the first error line. A text is read
// completely or refused completely: absent keys become 0 or an empty text, while one value of the
// wrong kind leaves no bundles at all. The wrong kind of Amount under "Gems" does no harm here,
// because only "Bundles" is read.
TEST(BundleDataJsonHelper, ReadsTheBundlesInOrderIgnoringExtraKeysAndZeroingMissingOnes) {
    Engine::Serialization::LoadErrors errors;
    const auto bundles = BundleDataJsonHelper::FromJson(
        R"({"Gems":[{"Product":{"Amount":"not read here"}}],
            "Bundles":[{"Product":{"Id":0,"CoinMultiplierType":"x2","GoldCoinAmount":5,"GemAmount":6,"BundleName":"Double Coins","Art":"a"}},
                       {"Product":{"CoinMultiplierType":"x3"}}]})",
        errors);
    // Stops before the dereference below; the error line is only built when the read has failed,
    // so front() is not reached with an empty list.
    ASSERT_TRUE(bundles) << errors.front().Line();
    EXPECT_EQ(*bundles, (std::vector<BundleDataRef>{{Bundle{0, "x2", 5, 6, "Double Coins"}}, {Bundle{0, "x3", 0, 0, ""}}}));
}

TEST(BundleDataJsonHelper, AValueOfAnotherKindRefusesTheWholeText) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A number, a null and a text in place of a list. Null is not the same as missing: a missing
    // BundleName reads as an empty text, a null one refuses everything.
    for (const Case& c : {Case{R"({"Bundles":[{"Product":{"CoinMultiplierType":2}}]})",
                               "ShopItemDatas: /Bundles/0/Product/CoinMultiplierType: expected a text"},
                          Case{R"({"Bundles":[{"Product":{"BundleName":null}}]})",
                               "ShopItemDatas: /Bundles/0/Product/BundleName: expected a text"},
                          Case{R"({"Bundles":"x2"})", "ShopItemDatas: /Bundles: expected a list"}}) {
        Engine::Serialization::LoadErrors errors;
        EXPECT_EQ(BundleDataJsonHelper::FromJson(c.text, errors), std::nullopt) << c.text;
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(errors.front().Line().starts_with(c.error)) << errors.front().Line();
    }
}

} // namespace
