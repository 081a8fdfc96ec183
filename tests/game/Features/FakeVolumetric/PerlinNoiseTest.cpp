// The noise behind the light-shaft flicker: bounded, repeatable, smooth, and not flat.
#include "game/Features/FakeVolumetric/PerlinNoise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The grid runs x from 987.3 to about 1014.6 and y from -12 to about 2.2, so it covers large
// coordinates and both signs of y.
TEST(PerlinNoise, StaysWithinZeroToOneAndChangesSmoothlyButVaries) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 50; ++j) {
            const float x = 987.3f + 0.137f * static_cast<float>(i);
            const float y = -12.0f + 0.29f * static_cast<float>(j);
            const float value = Game::PerlinNoise(x, y);
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            ASSERT_EQ(value, Game::PerlinNoise(x, y));
            // Floats near 1000 lie about 0.00006 apart, so a step of 0.001 still moves x. The
            // bound allows a slope of about 10 per unit.
            ASSERT_LT(std::abs(Game::PerlinNoise(x + 0.001f, y) - value), 0.01f) << "at " << x << ", " << y;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    EXPECT_FLOAT_EQ(Game::PerlinNoise(3.0f, -7.0f), 0.5f) << "whole-number points sit at the middle";
}

} // namespace
