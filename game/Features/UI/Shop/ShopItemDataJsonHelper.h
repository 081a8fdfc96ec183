#pragma once
#include "engine/serialization/LoadError.h"
#include "game/Features/UI/Shop/ShopItemData.h"

#include <optional>
#include <string_view>
#include <vector>

/// Reads the coin packs of the shop's remote text.
class ShopItemDataJsonHelper {
public:
    ShopItemDataJsonHelper() = delete;

    /// The text's "Gems" list. Keys with no field are ignored and missing ones read as zero, so a
    /// text without the list has no packs. A text that is not a JSON object, or holds a value of
    /// another kind than its field, answers nothing with the reason in `errors`.
    static std::optional<std::vector<ShopItemData>> FromJson(std::string_view json,
                                                             Engine::Serialization::LoadErrors& errors);
};
