#pragma once
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace Game::CurrencySystem {

/// The two hops of a 3D coin from a kill point: out to the ground beside the lane, then a third of
/// that distance further. The landing x values and the peak heights are world values, not offsets
/// from the kill point, so every coin lands at the same distance from the lane's middle.
struct CoinPathJob {
    glm::vec3 Position{0.0f}; // the kill point
    float GroundY = 0.0f;
    float XDistance = 0.0f;
    float RandomizedZ = 0.0f;
    std::int32_t RandomDir = 0; // 0 hops to -x, 1 to +x
    std::array<glm::vec3, 3> Path1{};
    std::array<glm::vec3, 3> Path2{};

    /// Fills Path1 and Path2.
    void Execute();
};

} // namespace Game::CurrencySystem
