/*
 * These tests check easing curves in two ways: by relations that hold for each family of shapes,
 * and by single values worked out by hand. The family table feeds the first kind, so a family is
 * covered only once it has a row there. The last test moves from the plain evaluation function to
 * the curve object, which adds overshoot, amplitude, period and custom functions to the same
 * shapes.
 */
#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace Engine::Tweening;

namespace {

struct Family {
    const char* name;
    Ease in, out, inOut;
};

const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

} // namespace

// Each family's Out is its In played backwards, and its InOut is symmetric about the middle: a
// sign or offset slip in any one formula breaks one of these.
TEST(EaseCurve, EveryShapeLandsOnItsEndsAndMirrorsItsPartner) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        for (Ease ease : {family.in, family.out, family.inOut}) {
            // The ends are compared exactly, not within a tolerance. The usual exponential formula
            // gives 2^-10, about 0.001, at time 0, so a shape that merely comes close fails here.
            // Times outside 0 to 1 must hold the nearer end.
            EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
            EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
            EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        }
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.7f, 0.9f}) {
            SCOPED_TRACE(t);
            // For Quad at 0.25, Out gives 1 - 0.75^2 = 0.4375, and the mirrored In gives 1 -
            // 0.5625, the same.
            EXPECT_NEAR(EvaluateEase(family.out, t), 1.0f - EvaluateEase(family.in, 1.0f - t), 1e-5f);
            // At 0.5 this compares the shape with one minus itself, so every InOut must pass
            // through 0.5 there.
            EXPECT_NEAR(EvaluateEase(family.inOut, t), 1.0f - EvaluateEase(family.inOut, 1.0f - t), 1e-5f);
        }
    }
    // Linear has no In and Out partners, so it is checked apart from the table.
    EXPECT_EQ(EvaluateEase(Ease::Linear, 0.3f), 0.3f);
}

TEST(EaseCurve, ShapesGiveTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const float halfSqrt2 = std::numbers::sqrt2_v<float> / 2.0f;
    // The InOut rows sit at 0.25 because the first half of an InOut is its In at double speed and
    // half height: InOutCubic gives 0.5^3 / 2 = 0.0625.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - halfSqrt2},
        {Ease::InOutSine, 0.25f, (1.0f - halfSqrt2) / 2.0f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f}, // dips below 0 before leaving
        {Ease::OutElastic, 0.5f, 1.015625f},                        // 2^-5 x sin(5 pi / 6) past the end
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseCurve, ParametersAndCustomCurvesChangeTheShape) {
    // No overshoot turns Back into a plain cubic.
    EXPECT_NEAR(EaseCurve::Back(Ease::InBack, 0.0f).Evaluate(0.5f), 0.125f, 1e-6f);
    // More overshoot dips lower: the default gives about -0.088 here, while 0.5 gives 1.5 x 0.125
    // - 0.5 x 0.25 = 0.0625.
    EXPECT_LT(EaseCurve(Ease::InBack).Evaluate(0.5f), EaseCurve::Back(Ease::InBack, 0.5f).Evaluate(0.5f));

    // The usual elastic is amplitude 1, period 0.3; a longer period swings differently, a larger
    // amplitude swings further.
    EXPECT_FLOAT_EQ(EaseCurve::Elastic(Ease::OutElastic, 1.0f, 0.3f).Evaluate(0.5f), EaseCurve(Ease::OutElastic).Evaluate(0.5f));
    EXPECT_NE(EaseCurve::Elastic(Ease::OutElastic, 1.0f, 0.6f).Evaluate(0.5f), EaseCurve(Ease::OutElastic).Evaluate(0.5f));
    EXPECT_GT(EaseCurve::Elastic(Ease::OutElastic, 2.0f, 0.3f).Evaluate(0.1f), EaseCurve(Ease::OutElastic).Evaluate(0.1f));
    // The usual elastic formula divides by the period, so a period of zero is the hard case; the
    // end must still be exactly 1.
    EXPECT_EQ(EaseCurve::Elastic(Ease::OutElastic, 3.0f, 0.0f).Evaluate(1.0f), 1.0f);

    // A custom curve is used exactly as given, ends included.
    const EaseCurve punch([](float t) { return std::sin(t * std::numbers::pi_v<float>); });
    EXPECT_TRUE(punch.IsCustom());
    EXPECT_NEAR(punch.Evaluate(0.5f), 1.0f, 1e-6f);
    // This curve comes back to 0 at time 1, so the fixed end value of the built-in shapes must not
    // be applied to it.
    EXPECT_NEAR(punch.Evaluate(1.0f), 0.0f, 1e-6f);
}
