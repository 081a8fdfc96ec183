#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectColor(const Color& actual, const Color& expected, float at) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "at " << at;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "at " << at;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "at " << at;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "at " << at;
}

struct Sample {
    float t;
    Color expected;
};

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEndsAndKeysGivenOutOfOrder) {
    // Colour keys red (0.2), green (0.6), blue (1); alpha 0 at 0 rising to 1 at 0.5. Given shuffled.
    const Gradient g({{{0, 1, 0, 1}, 0.6f}, {{1, 0, 0, 1}, 0.2f}, {{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.5f}, {0.0f, 0.0f}});
    const Sample samples[] = {
        {-1.0f, {1, 0, 0, 0}},        // clamped to 0: before the first colour key, alpha at its first key
        {0.0f, {1, 0, 0, 0}},
        {0.2f, {1, 0, 0, 0.4f}},      // exactly on a colour key
        {0.4f, {0.5f, 0.5f, 0, 0.8f}}, // halfway between red and green
        {0.6f, {0, 1, 0, 1}},
        {0.7f, {0, 0.75f, 0.25f, 1}},
        {1.0f, {0, 0, 1, 1}},
        {3.0f, {0, 0, 1, 1}},          // clamped to 1
    };
    for (const Sample& s : samples) ExpectColor(g.Evaluate(s.t), s.expected, s.t);
}

TEST(Gradient, ColourAndAlphaKeysRunOnTheirOwnTimes) {
    // Colour keys red (0), green (0.5), blue (1); alpha 0.8 at 0 falling to 0.2 at 1. Given shuffled.
    const Gradient g({{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}}, {{0.2f, 1.0f}, {0.8f, 0.0f}});
    const Sample samples[] = {
        {0.1f, {0.8f, 0.2f, 0, 0.74f}},
        {0.25f, {0.5f, 0.5f, 0, 0.65f}},
        {0.5f, {0, 1, 0, 0.5f}},
        {0.9f, {0, 0.2f, 0.8f, 0.26f}},
    };
    for (const Sample& s : samples) ExpectColor(g.Evaluate(s.t), s.expected, s.t);
    // A colour key's own alpha is not read: alpha has keys of its own.
    ExpectColor(Gradient({{{0.2f, 0.4f, 0.6f, 0.0f}, 0.5f}}, {}).Evaluate(0.9f), {0.2f, 0.4f, 0.6f, 1}, 0.9f);
    ExpectColor(Gradient({}, {{0.25f, 0.5f}}).Evaluate(0.0f), {1, 1, 1, 0.25f}, 0.0f);
}

TEST(Gradient, FixedModeTakesTheNextKeyAndEmptyKeysAreOpaqueWhite) {
    const Gradient fixed({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}}, {}, Gradient::Mode::Fixed);
    const Sample samples[] = {{0.0f, {1, 0, 0, 1}}, {0.25f, {0, 1, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {0.51f, {0, 0, 1, 1}}};
    for (const Sample& s : samples) ExpectColor(fixed.Evaluate(s.t), s.expected, s.t);

    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), 0.3f);
    EXPECT_TRUE(Gradient().Empty());
    EXPECT_FALSE(Gradient({}, {{0.5f, 0.0f}}).Empty());
    EXPECT_FALSE(Gradient({{Color::Black(), 0.0f}}, {}).Empty());
    const Gradient ramp = Gradient::Between({1, 1, 1, 0}, {0, 0, 0, 1});
    ExpectColor(ramp.Evaluate(0.25f), {0.75f, 0.75f, 0.75f, 0.25f}, 0.25f);
}

} // namespace
