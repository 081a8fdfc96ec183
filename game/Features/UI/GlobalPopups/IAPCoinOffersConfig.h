#pragma once
#include "engine/serialization/LoadError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::UISystem {

/// The coin offers' remote text: {"CoinOffers": ["coins_small", ...]}, the product identifiers in
/// the order they are offered.
struct IAPCoinOffersConfig {
    std::vector<std::string> CoinOffers;

    /// Reads `json`; keys other than "CoinOffers" are ignored and a missing list offers nothing. A
    /// text that is not a JSON object, or a list of anything but texts, answers nothing with the
    /// reason in `errors`.
    static std::optional<IAPCoinOffersConfig> FromJson(std::string_view json, Engine::Serialization::LoadErrors& errors);
};

} // namespace Game::UISystem
