/*
 * Reads the coin offers' JSON text into a list of product ids, stopping at the first problem and
 * reporting it with its path in the document.
 */
#include "game/Features/UI/GlobalPopups/IAPCoinOffersConfig.h"

#include "engine/serialization/Json.h"

namespace Game::UISystem {

std::optional<IAPCoinOffersConfig> IAPCoinOffersConfig::FromJson(std::string_view json,
                                                                Engine::Serialization::LoadErrors& errors) {
    using Engine::Serialization::DescribeValue;
    const std::string source = "IAPCoinOffersPopup";
    const auto root = Engine::Serialization::ParseJsonText(json, source, errors);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        errors.push_back({source, "", "expected a JSON object, got " + DescribeValue(*root)});
        return std::nullopt;
    }
    IAPCoinOffersConfig config;
    const auto list = root->find("CoinOffers");
    // A missing list is a valid, empty result rather than a failure, so a caller that falls back
    // on nullopt will not do so for "{}".
    if (list == root->end()) return config;
    if (!list->is_array()) {
        errors.push_back({source, "/CoinOffers", "expected a list, got " + DescribeValue(*list)});
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& id = (*list)[i];
        // One bad entry rejects the whole list, including the ids already read: ["coins_small", 5]
        // fails with the path "/CoinOffers/1". Duplicates and empty texts are kept as they are.
        if (!id.is_string()) {
            errors.push_back({source, "/CoinOffers/" + std::to_string(i), "expected a text, got " + DescribeValue(id)});
            return std::nullopt;
        }
        config.CoinOffers.push_back(id.get<std::string>());
    }
    return config;
}

} // namespace Game::UISystem
