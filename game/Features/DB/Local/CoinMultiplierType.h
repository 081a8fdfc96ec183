#pragma once
#include <cstdint>

namespace Game::DB {

/// The permanent coin multiplier a player owns; saved as its integer value.
enum class CoinMultiplierType : std::int32_t {
    None = 0,
    Double = 1,
    Triple = 2,
};

} // namespace Game::DB
