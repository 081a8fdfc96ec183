/*
 * Turns a progress t, meant to run from 0 to 1, into an eased progress with the same two ends.
 * Apply picks a curve by its enumeration number from a table of function pointers, and each curve
 * can also be called directly. No curve clamps t, and the back and elastic ones leave the 0 to 1
 * range on the way. Apart from the sine one, the in-out curves switch formula at t = 0.5, where
 * both halves give 0.5.
 */
#include "game/Extensions/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Extensions {

namespace {

constexpr float kPi = 3.1415927f;
// Overshoot of the back curves; the in-out one stretches it by 1.525 so each half keeps its shape.
constexpr float kBack = 1.70158f;
constexpr float kInOutBack = kBack * 1.525f;
// Bounce segments: a drop of 1/2.75 and three arcs, the last ending on exactly 1.
constexpr float kBounce = 7.5625f;
constexpr float kBounceEnd1 = 1.0f / 2.75f;
constexpr float kBounceEnd2 = 2.0f / 2.75f;
constexpr float kBounceEnd3 = 2.5f / 2.75f;
// Centres of the three arcs, where each is lowest: 1.5 lies midway between 1 and 2, 2.25 between 2
// and 2.5, and 2.625 between 2.5 and 2.75.
constexpr float kBounceMid2 = 1.5f / 2.75f;
constexpr float kBounceMid3 = 2.25f / 2.75f;
constexpr float kBounceMid4 = 2.625f / 2.75f;

// The elastic curves land on 1 for any t within a millionth (relative) of it, so a t that
// accumulated a rounding error at the end of a motion still ends the motion cleanly.
bool IsNearlyOne(float t)
{
    // For t between 0 and 1 the larger term is 1, so the tolerance there is a flat millionth.
    return std::fabs(1.0f - t) < 0.000001f * std::max(std::fabs(t), 1.0f);
}

} // namespace

float Easing::Linear(float t) { return t; }

float Easing::EaseInQuad(float t) { return t * t; }

// Equals 1 - (1 - t)²: 0.5 gives 1.5 * 0.5 = 0.75.
float Easing::EaseOutQuad(float t) { return (2.0f - t) * t; }

float Easing::EaseInOutQuad(float t)
{
    if (t < 0.5f) {
        return 2.0f * t * t;
    }
    return (4.0f - 2.0f * t) * t - 1.0f;
}

float Easing::EaseInCubic(float t) { return t * t * t; }

float Easing::EaseOutCirc(float t)
{
    // A quarter circle: t = 0.4 gives u = -0.6 and the result 0.8. A t below 0 makes the root's
    // argument negative and the result NaN.
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}

// Here it is a t above 1 that gives NaN.
float Easing::EaseInCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

float Easing::EaseOutCubic(float t)
{
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}

float Easing::EaseInOutCubic(float t)
{
    if (t < 0.5f) {
        return 4.0f * t * t * t;
    }
    // u is twice t - 1, so the product below is 4(t - 1)³: t = 0.75 gives -0.25 * 0.25 + 1 =
    // 0.9375.
    const float u = 2.0f * t - 2.0f;
    return (t - 1.0f) * u * u + 1.0f;
}

float Easing::EaseInQuart(float t) { return t * t * t * t; }

float Easing::EaseOutQuart(float t)
{
    const float u = t - 1.0f;
    // An even power loses the minus sign of u, so it is subtracted from 1, where the cubic and
    // quintic curves add theirs.
    return 1.0f - u * u * u * u;
}

float Easing::EaseInOutQuart(float t)
{
    if (t < 0.5f) {
        return 8.0f * t * t * t * t;
    }
    const float u = t - 1.0f;
    return 1.0f - 8.0f * u * u * u * u;
}

float Easing::EaseInQuint(float t) { return t * t * t * t * t; }

float Easing::EaseOutQuint(float t)
{
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}

float Easing::EaseInOutQuint(float t)
{
    if (t < 0.5f) {
        // The factor makes the half end at 0.5: 16 * 0.5⁵ = 0.5.
        return 16.0f * t * t * t * t * t;
    }
    const float u = t - 1.0f;
    return 16.0f * u * u * u * u * u + 1.0f;
}

// Negative until t passes kBack / (kBack + 1), about 0.63; t = 0.5 gives about -0.088.
float Easing::EaseInBack(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }

float Easing::EaseOutBack(float t)
{
    const float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}

float Easing::EaseInOutBack(float t)
{
    const float d = 2.0f * t;
    if (t < 0.5f) {
        return d * d * ((kInOutBack + 1.0f) * d - kInOutBack) * 0.5f;
    }
    const float u = d - 2.0f;
    // u runs from -1 to 0 here; adding 2 makes the sum run from 1 to 2, which the halving maps to
    // 0.5 to 1.
    return (u * u * ((kInOutBack + 1.0f) * u + kInOutBack) + 2.0f) * 0.5f;
}

float Easing::EaseInElastic(float t)
{
    // The formula alone would start at about -0.001, as 2 to the power -10 is not yet zero.
    if (t == 0.0f) {
        return 0.0f;
    }
    if (IsNearlyOne(t)) {
        return 1.0f;
    }
    return std::exp2(10.0f * (t - 1.0f)) * std::sin(-5.0f * kPi * (t - 1.1f));
}

float Easing::EaseOutElastic(float t)
{
    if (t == 0.0f) {
        return 0.0f;
    }
    // Likewise the formula alone would end at about 1.001.
    if (IsNearlyOne(t)) {
        return 1.0f;
    }
    return std::exp2(-10.0f * t) * std::sin(5.0f * kPi * (t - 0.1f)) + 1.0f;
}

float Easing::EaseInOutElastic(float t)
{
    if (t == 0.0f) {
        return 0.0f;
    }
    if (IsNearlyOne(t)) {
        return 1.0f;
    }
    const float scaled = 20.0f * t;
    // One swing spans 4.5 units of `scaled`. The offset puts t = 0.5 at a quarter turn below zero,
    // (10 - 11.125) / 4.5 = -0.25, where the sine is -1 and both branches give 0.5.
    const float angle = (scaled - 11.125f) * (2.0f * kPi) / 4.5f;
    if (t < 0.5f) {
        return -0.5f * std::exp2(scaled - 10.0f) * std::sin(angle);
    }
    return 0.5f * std::exp2(10.0f - scaled) * std::sin(angle) + 1.0f;
}

float Easing::EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }

float Easing::EaseOutBounce(float t)
{
    if (t < kBounceEnd1) {
        // kBounce is 2.75 squared, so the drop reaches 1 at t = 1/2.75.
        return kBounce * t * t;
    }
    if (t < kBounceEnd2) {
        const float u = t - kBounceMid2;
        // Half this arc is 0.5/2.75 wide, which adds 0.25 at its edges: 0.75 + 0.25 = 1, so it
        // joins its neighbours without a step. The later arcs add 0.0625 and 0.015625 to their
        // bases in the same way.
        return kBounce * u * u + 0.75f;
    }
    if (t < kBounceEnd3) {
        const float u = t - kBounceMid3;
        return kBounce * u * u + 0.9375f;
    }
    const float u = t - kBounceMid4;
    return kBounce * u * u + 0.984375f;
}

float Easing::EaseInOutBounce(float t)
{
    if (t < 0.5f) {
        // The in curve at double speed and half height; the other half does the same with the out
        // curve.
        return (1.0f - EaseOutBounce(1.0f - 2.0f * t)) * 0.5f;
    }
    return (EaseOutBounce(2.0f * t - 1.0f) + 1.0f) * 0.5f;
}

float Easing::EaseInSine(float t) { return 1.0f - std::cos(0.5f * kPi * t); }

float Easing::EaseOutSine(float t) { return std::sin(0.5f * kPi * t); }

float Easing::EaseInOutSine(float t) { return (std::cos(kPi * t) - 1.0f) * -0.5f; }

float Easing::EaseInExpo(float t)
{
    if (t == 0.0f) {
        return 0.0f;
    }
    return std::exp2(10.0f * (t - 1.0f));
}

float Easing::EaseOutExpo(float t)
{
    // The formula alone would stop at 1 - 2⁻¹⁰, about 0.999.
    if (t == 1.0f) {
        return 1.0f;
    }
    return 1.0f - std::exp2(-10.0f * t);
}

float Easing::EaseInOutExpo(float t)
{
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float d = 2.0f * t;
    if (d < 1.0f) {
        return std::exp2(10.0f * (d - 1.0f)) * 0.5f;
    }
    return (2.0f - std::exp2(-10.0f * (d - 1.0f))) * 0.5f;
}

namespace {

using Curve = float (*)(float);

// Indexed by the enumeration's number, which is also its order of declaration.
constexpr std::array<Curve, 30> kCurves = {
    &Easing::Linear,            &Easing::EaseInQuad,        &Easing::EaseOutQuad,
    &Easing::EaseInOutQuad,     &Easing::EaseInCubic,       &Easing::EaseOutCirc,
    &Easing::EaseInCirc,        &Easing::EaseOutCubic,      &Easing::EaseInOutCubic,
    &Easing::EaseInQuart,       &Easing::EaseOutQuart,      &Easing::EaseInOutQuart,
    &Easing::EaseInQuint,       &Easing::EaseOutQuint,      &Easing::EaseInOutQuint,
    &Easing::EaseInBack,        &Easing::EaseOutBack,       &Easing::EaseInOutBack,
    &Easing::EaseInElastic,     &Easing::EaseOutElastic,    &Easing::EaseInOutElastic,
    &Easing::EaseInBounce,      &Easing::EaseOutBounce,     &Easing::EaseInOutBounce,
    &Easing::EaseInSine,        &Easing::EaseOutSine,       &Easing::EaseInOutSine,
    &Easing::EaseInExpo,        &Easing::EaseOutExpo,       &Easing::EaseInOutExpo,
};
// Compares only the count: two swapped table entries would still compile, so a new function needs
// its entry at the position of its number.
static_assert(static_cast<std::size_t>(Easing::EasingFunction::EaseInOutExpo) + 1 == kCurves.size());

} // namespace

float Easing::Apply(float t, EasingFunction function)
{
    // Authored data may hold a number this build does not know; it moves linearly rather than failing.
    const auto index = static_cast<std::int64_t>(function);
    // Compared as signed numbers, so a negative one is caught here instead of wrapping to a huge
    // index.
    if (index < 0 || index >= static_cast<std::int64_t>(kCurves.size())) {
        return t;
    }
    return kCurves[static_cast<std::size_t>(index)](t);
}

} // namespace Game::Extensions
