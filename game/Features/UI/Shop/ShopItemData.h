#pragma once
#include "game/Features/UI/Shop/CoinData.h"

/// One coin pack as the remote text holds it: {"Product": {...}}.
struct ShopItemData {
    CoinData Product;

    bool operator==(const ShopItemData&) const = default;
};
