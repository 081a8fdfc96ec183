#pragma once
#include "engine/serialization/LoadError.h"
#include "game/Features/UI/Shop/Bundle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Shop {

/// Reads the multiplier bundles of the shop's remote text.
class BundleDataJsonHelper {
public:
    BundleDataJsonHelper() = delete;

    /// The text's "Bundles" list, read as ShopItemDataJsonHelper reads the coin packs.
    static std::optional<std::vector<BundleDataRef>> FromJson(std::string_view json,
                                                              Engine::Serialization::LoadErrors& errors);
};

} // namespace Game::Shop
