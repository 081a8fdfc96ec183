/*
 * Supplies the field mapping for coin packs and leaves parsing, list handling and error paths to
 * ShopJson::ReadProducts.
 */
#include "game/Features/UI/Shop/ShopItemDataJsonHelper.h"

#include "game/Features/UI/Shop/ShopJson.h"

std::optional<std::vector<ShopItemData>> ShopItemDataJsonHelper::FromJson(std::string_view json,
                                                                          Engine::Serialization::LoadErrors& errors) {
    using Game::Shop::ShopJson::ReadField;
    const Game::Shop::ShopJson::ProductReader<ShopItemData> read =
        [](const Engine::Serialization::Json& product, const std::string& path, ShopItemData& item,
           Engine::Serialization::LoadErrors& found) {
            CoinData& coins = item.Product;
            // The && chain stops at the first refused field, so a bad record adds one error, and
            // ReadProducts then gives up the whole list. A missing key counts as success and keeps
            // the default from CoinData.
            return ReadField(product, "Id", coins.Id, path, found) &&
                   ReadField(product, "CoinType", coins.CoinType, path, found) &&
                   ReadField(product, "Amount", coins.Amount, path, found) &&
                   ReadField(product, "DefaultPrice", coins.DefaultPrice, path, found) &&
                   ReadField(product, "IconType", coins.IconType, path, found);
        };
    return Game::Shop::ShopJson::ReadProducts(json, "Gems", read, errors);
}
