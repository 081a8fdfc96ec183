#include "game/Extensions/UniformInclusive.h"

#include <cstdint>
#include <random>

namespace Game {

float UniformInclusive(float low, float high) {
    static std::mt19937 random{std::random_device{}()};
    // Steps of 1/2^24 over a closed range, so both ends can come up and every step is exact.
    constexpr std::uint32_t kSteps = 1u << 24;
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(random);
    if (step == kSteps) return high; // exactly, whatever the rounding below would give
    return low + (high - low) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

} // namespace Game
