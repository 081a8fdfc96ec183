#pragma once
#include <cstdint>
#include <string>
#include <string_view>

/// One coin pack of the shop's remote offers.
struct CoinData {
    std::int32_t Id = 0;        // the offer's number; the game does not read it
    std::string CoinType;       // "Coin" or "Gem": only "Coin" packs are listed in the coin shop popup
    std::int32_t Amount = 0;    // the gold the pack grants
    double DefaultPrice = 0.0;  // the price the display-only card shows
    std::int32_t IconType = 0;  // the pack's picture: 0, 1 or 2 of the cards' lists

    bool operator==(const CoinData&) const = default;
};
