#pragma once
#include <cstdint>
#include <string>

namespace Game::Shop {

/// One permanent coin-multiplier bundle of the shop's remote offers.
struct Bundle {
    std::int32_t Id = 0;             // the bundle's number; the game does not read it
    std::string CoinMultiplierType;  // "x2" or "x3": the multiplier the bundle sets for good
    std::int32_t GoldCoinAmount = 0; // the game does not read it
    std::int32_t GemAmount = 0;      // the game does not read it
    std::string BundleName;          // the title on its card

    bool operator==(const Bundle&) const = default;
};

/// One bundle as the remote text holds it: {"Product": {...}}.
struct BundleDataRef {
    Bundle Product;

    bool operator==(const BundleDataRef&) const = default;
};

} // namespace Game::Shop
