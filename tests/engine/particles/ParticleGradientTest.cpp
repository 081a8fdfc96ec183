#include "engine/particles/ParticleGradient.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], 1e-5f) << "channel " << c;
}

TEST(ParticleGradient, BlendsBetweenNeighbouringKeysAndHoldsTheEnds) {
    // Keys given out of order: the ramp sorts them.
    const ParticleGradient ramp({{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}}, {{0.0f, 0.8f}, {1.0f, 0.2f}});
    const struct {
        float t;
        glm::vec4 expected;
    } cases[] = {
        {-1.0f, {1, 0, 0, 1}},             // clamped to 0: the first keys hold
        {0.1f, {0.8f, 0.2f, 0, 1}},        // alpha still before its first key
        {0.25f, {0.5f, 0.5f, 0, 0.91667f}}, // half way red to green; alpha 1/12 of the way down
        {0.5f, {0, 1, 0, 0.5f}},
        {0.9f, {0, 0.2f, 0.8f, 0}},        // alpha past its last key
        {2.0f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(ramp.Evaluate(c.t), c.expected);
    }
}

TEST(ParticleGradient, MissingKeysMeanWhiteAndOpaque) {
    ExpectColor(ParticleGradient().Evaluate(0.3f), {1, 1, 1, 1});
    ExpectColor(ParticleGradient({{{0.2f, 0.4f, 0.6f}, 0.5f}}, {}).Evaluate(0.9f), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(ParticleGradient({}, {{0.25f, 0.5f}}).Evaluate(0.0f), {1, 1, 1, 0.25f});
}

} // namespace
