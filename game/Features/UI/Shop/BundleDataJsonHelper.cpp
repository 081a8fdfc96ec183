/*
 * Turns the shop's remote text into bundle entries by giving the shared product reader a function
 * that fills one bundle. The shared reader walks the list, while this code knows only the field
 * names and their targets.
 */
#include "game/Features/UI/Shop/BundleDataJsonHelper.h"

#include "game/Features/UI/Shop/ShopJson.h"

namespace Game::Shop {

std::optional<std::vector<BundleDataRef>> BundleDataJsonHelper::FromJson(std::string_view json,
                                                                         Engine::Serialization::LoadErrors& errors) {
    using ShopJson::ReadField;
    const ShopJson::ProductReader<BundleDataRef> read = [](const Engine::Serialization::Json& product,
                                                           const std::string& path, BundleDataRef& item,
                                                           Engine::Serialization::LoadErrors& found) {
        Bundle& bundle = item.Product;
        // The chain stops at the first field that fails, leaving the later ones at their defaults:
        // if GoldCoinAmount fails, GemAmount stays 0 and BundleName empty.
        return ReadField(product, "Id", bundle.Id, path, found) &&
               ReadField(product, "CoinMultiplierType", bundle.CoinMultiplierType, path, found) &&
               ReadField(product, "GoldCoinAmount", bundle.GoldCoinAmount, path, found) &&
               ReadField(product, "GemAmount", bundle.GemAmount, path, found) &&
               ReadField(product, "BundleName", bundle.BundleName, path, found);
    };
    return ShopJson::ReadProducts(json, "Bundles", read, errors);
}

} // namespace Game::Shop
