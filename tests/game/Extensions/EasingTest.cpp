#include "game/Extensions/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Game::Extensions {
namespace {

using Function = Easing::EasingFunction;

// Authored trap data stores the curve as a 32-bit number; moving an entry would silently change
// every saved motion, so the whole numbering is pinned here.
TEST(EasingTest, EnumerationKeepsItsStoredNumbers)
{
    static_assert(std::is_same_v<std::underlying_type_t<Function>, std::int32_t>);
    const std::array<Function, 30> inNumberOrder = {
        Function::Linear,            Function::EaseInQuad,        Function::EaseOutQuad,
        Function::EaseInOutQuad,     Function::EaseInCubic,       Function::EaseOutCirc,
        Function::EaseInCirc,        Function::EaseOutCubic,      Function::EaseInOutCubic,
        Function::EaseInQuart,       Function::EaseOutQuart,      Function::EaseInOutQuart,
        Function::EaseInQuint,       Function::EaseOutQuint,      Function::EaseInOutQuint,
        Function::EaseInBack,        Function::EaseOutBack,       Function::EaseInOutBack,
        Function::EaseInElastic,     Function::EaseOutElastic,    Function::EaseInOutElastic,
        Function::EaseInBounce,      Function::EaseOutBounce,     Function::EaseInOutBounce,
        Function::EaseInSine,        Function::EaseOutSine,       Function::EaseInOutSine,
        Function::EaseInExpo,        Function::EaseOutExpo,       Function::EaseInOutExpo,
    };
    for (std::size_t i = 0; i < inNumberOrder.size(); ++i) {
        EXPECT_EQ(static_cast<std::int32_t>(inNumberOrder[i]), static_cast<std::int32_t>(i));
    }
}

struct CurveCase {
    Function function;
    // Eased values at t = 0, 0.25, 0.5, 0.75 and 1.
    std::array<float, 5> expected;
};

// Worked out by hand from each curve's formula. Bounce: B(t) = 7.5625 t² below 1/2.75, then arcs
// 7.5625 (t − c)² + h; the offsets make B(0.5) = 7.5625/22² + 0.75, B(0.75) = 7.5625·(3/44)² + 0.9375.
const std::array<CurveCase, 30> kCurveCases = {{
    {Function::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Function::EaseInQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    // (2 − t)·t: 1.75·0.25, 1.5·0.5, 1.25·0.75.
    {Function::EaseOutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    // 2·0.25² = 0.125; from 0.5 on (4 − 2t)·t − 1: 3·0.5 − 1, 2.5·0.75 − 1, 2·1 − 1.
    {Function::EaseInOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Function::EaseInCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    // √(1 − (t − 1)²): √0, √0.4375, √0.75, √0.9375, √1.
    {Function::EaseOutCirc, {0.0f, 0.66143783f, 0.86602540f, 0.96824584f, 1.0f}},
    // 1 − √(1 − t²): 1 − √0.9375, 1 − √0.75, 1 − √0.4375.
    {Function::EaseInCirc, {0.0f, 0.03175416f, 0.13397460f, 0.33856217f, 1.0f}},
    // (t − 1)³ + 1: 1 − 0.421875, 1 − 0.125, 1 − 0.015625.
    {Function::EaseOutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    // 4·0.25³ = 0.0625; (t − 1)(2t − 2)² + 1: (−0.5)·1 + 1, (−0.25)·0.25 + 1, 0 + 1.
    {Function::EaseInOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Function::EaseInQuart, {0.0f, 0.00390625f, 0.0625f, 0.31640625f, 1.0f}},
    // 1 − (t − 1)⁴: 1 − 0.31640625, 1 − 0.0625, 1 − 0.00390625.
    {Function::EaseOutQuart, {0.0f, 0.68359375f, 0.9375f, 0.99609375f, 1.0f}},
    // 8·0.25⁴ = 0.03125; 1 − 8(t − 1)⁴: 1 − 8·0.0625, 1 − 8·0.00390625, 1 − 0.
    {Function::EaseInOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Function::EaseInQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373046875f, 1.0f}},
    // (t − 1)⁵ + 1: 1 − 0.2373046875, 1 − 0.03125, 1 − 0.0009765625.
    {Function::EaseOutQuint, {0.0f, 0.7626953125f, 0.96875f, 0.9990234375f, 1.0f}},
    // 16·0.25⁵ = 0.015625; 16(t − 1)⁵ + 1: −16·0.03125 + 1, −16·0.0009765625 + 1, 1.
    {Function::EaseInOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    // t²(2.70158t − 1.70158): 0.0625·(−1.026185), 0.25·(−0.35079), 0.5625·0.324605, 1·1.
    {Function::EaseInBack, {0.0f, -0.0641365625f, -0.0876975f, 0.1825903125f, 1.0f}},
    // (t − 1)²(2.70158(t − 1) + 1.70158) + 1: 1·(−1) + 1, 0.5625·(−0.324605) + 1,
    // 0.25·0.35079 + 1, 0.0625·1.026185 + 1, 0 + 1.
    {Function::EaseOutBack, {0.0f, 0.8174096875f, 1.0876975f, 1.0641365625f, 1.0f}},
    // d = 2t, c = 2.5949094: d = 0.5 → 0.25·(3.5949094·0.5 − c)·0.5 = 0.25·(−0.7974547)·0.5;
    // d = 1 → ((−1)²·(−3.5949094 + c) + 2)·0.5 = 0.5; d = 1.5 → (0.25·0.7974547 + 2)·0.5;
    // d = 2 → (0 + 2)·0.5.
    {Function::EaseInOutBack, {0.0f, -0.0996818375f, 0.5f, 1.0996818375f, 1.0f}},
    // 2^(10(t − 1))·sin(−5π(t − 1.1)): 2^−7.5·sin(4.25π) = 2^−7.5·2^−0.5 = 2^−8;
    // 2^−5·sin(3π) = 0; 2^−2.5·sin(1.75π) = −2^−3.
    {Function::EaseInElastic, {0.0f, 0.00390625f, 0.0f, -0.125f, 1.0f}},
    // 2^(−10t)·sin(5π(t − 0.1)) + 1: 2^−2.5·sin(0.75π) + 1 = 2^−3 + 1; 2^−5·sin(2π) + 1 = 1;
    // 2^−7.5·sin(3.25π) + 1 = 1 − 2^−8.
    {Function::EaseOutElastic, {0.0f, 1.125f, 1.0f, 0.99609375f, 1.0f}},
    // T = 20t, a = (T − 11.125)·2π/4.5. T = 5: a = −2.7222π (sin = −sin 130° = −0.76604444),
    // −0.5·2^−5·(−0.76604444); T = 10: a = −0.5π, 0.5·1·(−1) + 1; T = 15: a = 1.7222π
    // (sin 310° = −0.76604444), 0.5·2^−5·(−0.76604444) + 1.
    {Function::EaseInOutElastic, {0.0f, 0.011969444f, 0.5f, 0.988030556f, 1.0f}},
    // 1 − B(1 − t): 1 − B(1), 1 − B(0.75), 1 − B(0.5), 1 − B(0.25), 1 − B(0).
    {Function::EaseInBounce, {0.0f, 0.02734375f, 0.234375f, 0.52734375f, 1.0f}},
    // B(0.25) = 7.5625·0.0625; B(0.5) = 0.015625 + 0.75; B(0.75) = 0.03515625 + 0.9375;
    // B(1) = 7.5625·(1/22)² + 0.984375.
    {Function::EaseOutBounce, {0.0f, 0.47265625f, 0.765625f, 0.97265625f, 1.0f}},
    // (1 − B(1 − 2t))·0.5: (1 − B(1))·0.5, (1 − B(0.5))·0.5; (B(2t − 1) + 1)·0.5: (B(0) + 1)·0.5,
    // (B(0.5) + 1)·0.5, (B(1) + 1)·0.5.
    {Function::EaseInOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    // 1 − cos(πt/2): 1 − cos(π/8), 1 − cos(π/4), 1 − cos(3π/8), 1 − cos(π/2).
    {Function::EaseInSine, {0.0f, 0.07612047f, 0.29289322f, 0.61731657f, 1.0f}},
    {Function::EaseOutSine, {0.0f, 0.38268343f, 0.70710678f, 0.92387953f, 1.0f}},
    // (cos(πt) − 1)·−0.5: (0.70710678 − 1)·−0.5, (0 − 1)·−0.5, (−0.70710678 − 1)·−0.5, (−2)·−0.5.
    {Function::EaseInOutSine, {0.0f, 0.14644661f, 0.5f, 0.85355339f, 1.0f}},
    // 2^(10(t − 1)): 2^−7.5, 2^−5, 2^−2.5, 2^0.
    {Function::EaseInExpo, {0.0f, 0.0055242717f, 0.03125f, 0.17677670f, 1.0f}},
    // 1 − 2^(−10t): 1 − 2^−2.5, 1 − 2^−5, 1 − 2^−7.5; exactly 1 at the end (not 1 − 2^−10).
    {Function::EaseOutExpo, {0.0f, 0.82322330f, 0.96875f, 0.99447573f, 1.0f}},
    // d = 2t: 2^(10(0.5 − 1))·0.5 = 2^−6; (2 − 2^0)·0.5; (2 − 2^−5)·0.5.
    {Function::EaseInOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
}};

TEST(EasingTest, EveryCurveMatchesItsWorkedValues)
{
    constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t number = 0; number < kCurveCases.size(); ++number) {
        const CurveCase& row = kCurveCases[number];
        // Rows follow the numbering, so a curve left out of the table shows up here.
        ASSERT_EQ(static_cast<std::size_t>(row.function), number);
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "function " << static_cast<int>(row.function) << " at t = " << kTimes[i]);
            EXPECT_NEAR(Easing::Apply(kTimes[i], row.function), row.expected[i], 1e-6f);
        }
    }
}

// The curves with an explicit end test land on their ends exactly, with no rounding left over.
TEST(EasingTest, ElasticAndExpoCurvesHitTheirEndsExactly)
{
    for (Function function : {Function::EaseInElastic, Function::EaseOutElastic, Function::EaseInOutElastic,
                              Function::EaseInExpo, Function::EaseOutExpo, Function::EaseInOutExpo}) {
        SCOPED_TRACE(static_cast<int>(function));
        EXPECT_EQ(Easing::Apply(0.0f, function), 0.0f);
        EXPECT_EQ(Easing::Apply(1.0f, function), 1.0f);
    }
}

// A progress value a hair off 1 (a few ulps of accumulated frame time) still ends an elastic
// motion on 1; further away the curve is evaluated.
TEST(EasingTest, ElasticCurvesTreatNearlyOneAsOne)
{
    for (Function function : {Function::EaseInElastic, Function::EaseOutElastic, Function::EaseInOutElastic}) {
        SCOPED_TRACE(static_cast<int>(function));
        EXPECT_EQ(Easing::Apply(0.9999995f, function), 1.0f);
        EXPECT_EQ(Easing::Apply(1.0000005f, function), 1.0f);
        EXPECT_NE(Easing::Apply(0.999f, function), 1.0f);
    }
    // EaseInElastic at 0.999: 2^−0.01·sin(−5π·(−0.101)) = 0.99309·sin(0.505π) ≈ 0.99297.
    EXPECT_NEAR(Easing::Apply(0.999f, Function::EaseInElastic), 0.99297f, 1e-4f);
}

// A number outside the table (a newer or corrupted asset) moves linearly instead of failing.
TEST(EasingTest, UnknownNumbersBehaveAsLinear)
{
    for (std::int32_t number : {30, 31, 1000, -1, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(number);
        for (float t : {0.0f, 0.3f, 1.0f, -0.5f, 2.0f}) {
            EXPECT_EQ(Easing::Apply(t, static_cast<Function>(number)), t);
        }
    }
}

// Callers clamp; the curves themselves extrapolate.
TEST(EasingTest, ProgressIsNotClamped)
{
    EXPECT_EQ(Easing::Apply(2.0f, Function::EaseInQuad), 4.0f);
    EXPECT_EQ(Easing::Apply(-1.0f, Function::EaseOutQuad), -3.0f); // (2 + 1)·(−1)
    EXPECT_EQ(Easing::Apply(-0.5f, Function::Linear), -0.5f);
}

} // namespace
} // namespace Game::Extensions
