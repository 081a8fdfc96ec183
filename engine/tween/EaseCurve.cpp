/*
 * Turns the time fraction of a loop into eased progress. `Evaluate` hands the time to the caller's
 * function if there is one, and otherwise to `EvaluateEase`, which settles both ends first and
 * then picks a formula by shape. The power, bounce and elastic families share the helpers above
 * it, mostly by mirroring one half into the other. Nothing is stored between calls, so the same
 * inputs give the same progress.
 */
#include "engine/tween/EaseCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tweening {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) makes the halves meet in the middle: for n = 3 at t = 0.5 the first gives 4 *
// 0.125 = 0.5 and the second 1 - 1/2 = 0.5.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of equal steepness, each moved to its own low point and lifted by a constant so
// that neighbours join at 1. At t = 1 the last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 =
// 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The spring of the elastic shapes: a decaying sine whose phase puts the first swing at the
// amplitude. Amplitudes below 1 would not reach the end value, so they count as 1.
float ElasticPhase(float amplitude, float period) {
    // asin needs an argument of at most 1, hence the separate case. At amplitude 1 both branches
    // agree, since asin(1) is a quarter turn.
    return amplitude <= 1.0f ? period / 4.0f : period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

// `u` runs from -1 to 0 while the swing grows. At t = 1 the phase makes the sine -1/a, so the
// result is 1; at t = 0 the factor is still 2^-10, so the formula alone need not start at exactly
// 0.
float InElastic(float t, float amplitude, float period) {
    const float a = std::max(amplitude, 1.0f);
    const float s = ElasticPhase(amplitude, period);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    const float a = std::max(amplitude, 1.0f);
    const float s = ElasticPhase(amplitude, period);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

// At the middle `u` is 0 and `wave` is -1, so the first half ends on 0.5 and the second begins on
// -0.5 + 1 = 0.5.
float InOutElastic(float t, float amplitude, float period) {
    const float a = std::max(amplitude, 1.0f);
    const float s = ElasticPhase(amplitude, period);
    const float u = 2.0f * t - 1.0f;
    const float wave = a * std::sin((u - s) * 2.0f * kPi / period);
    return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

} // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float amplitude, float period) {
    // The ends are answered before the formulas because some miss them: InExpo at 0 would give
    // 2^-10, about 0.001. Past these two lines t lies strictly between 0 and 1, which also keeps
    // the square roots of the Circ shapes real.
    if (!(t > 0.0f)) return 0.0f; // NaN included
    if (t >= 1.0f) return 1.0f;
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about 0.338 - 0.425 =
    // -0.088. Callers must accept progress outside 0 to 1.
    case Ease::InBack: return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float k = s * 1.525f;
        const float u = 2.0f * t;
        // The halves meet at 0.5 whatever `k` is, because at u = 1 the `k` terms cancel in both.
        return t < 0.5f ? (u * u * ((k + 1.0f) * u - k)) / 2.0f
                        : ((u - 2.0f) * (u - 2.0f) * ((k + 1.0f) * (u - 2.0f) + k) + 2.0f) / 2.0f;
    }
    // A period of zero or less is replaced here, before the helpers divide by it.
    case Ease::InElastic: return InElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: return InOutElastic(t, amplitude, period > 0.0f ? period : 0.45f);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

EaseCurve EaseCurve::Back(Ease ease, float overshoot) {
    EaseCurve curve(ease);
    curve._overshoot = overshoot;
    return curve;
}

EaseCurve EaseCurve::Elastic(Ease ease, float amplitude, float period) {
    EaseCurve curve(ease);
    curve._amplitude = amplitude;
    curve._period = period;
    return curve;
}

float EaseCurve::Evaluate(float t) const {
    // A custom function gets `t` unclamped, and its result is passed on unchanged.
    return _custom ? _custom(t) : EvaluateEase(_ease, t, _overshoot, _amplitude, _period);
}

} // namespace Engine::Tweening
