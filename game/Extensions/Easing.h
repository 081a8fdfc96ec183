#pragma once
#include <cstdint>

namespace Game::Extensions {

/// The game's easing curves: each maps motion progress t (0 at the start, 1 at the end) to an eased value.
/// Pure single-precision functions; t is not clamped, so callers pass 0..1 and take overshoot as it comes.
class Easing {
public:
    /// Which curve a trap motion uses. Authored data stores the number, so every value is fixed;
    /// the circular pair sits between the cubic ones and has no in-out partner.
    enum class EasingFunction : std::int32_t {
        Linear = 0,
        EaseInQuad = 1,
        EaseOutQuad = 2,
        EaseInOutQuad = 3,
        EaseInCubic = 4,
        EaseOutCirc = 5,
        EaseInCirc = 6,
        EaseOutCubic = 7,
        EaseInOutCubic = 8,
        EaseInQuart = 9,
        EaseOutQuart = 10,
        EaseInOutQuart = 11,
        EaseInQuint = 12,
        EaseOutQuint = 13,
        EaseInOutQuint = 14,
        EaseInBack = 15,
        EaseOutBack = 16,
        EaseInOutBack = 17,
        EaseInElastic = 18,
        EaseOutElastic = 19,
        EaseInOutElastic = 20,
        EaseInBounce = 21,
        EaseOutBounce = 22,
        EaseInOutBounce = 23,
        EaseInSine = 24,
        EaseOutSine = 25,
        EaseInOutSine = 26,
        EaseInExpo = 27,
        EaseOutExpo = 28,
        EaseInOutExpo = 29,
    };

    Easing() = delete;

    /// Evaluates the chosen curve at t. Linear and any number outside the table give t back.
    static float Apply(float t, EasingFunction function);

    /// t unchanged.
    static float Linear(float t);
    /// Accelerates from rest: t².
    static float EaseInQuad(float t);
    /// Decelerates to rest: (2 − t)·t.
    static float EaseOutQuad(float t);
    /// Quadratic ease in, then out.
    static float EaseInOutQuad(float t);
    /// t³.
    static float EaseInCubic(float t);
    /// Quarter circle rising fast: √(1 − (t − 1)²).
    static float EaseOutCirc(float t);
    /// Quarter circle rising late: 1 − √(1 − t²).
    static float EaseInCirc(float t);
    /// (t − 1)³ + 1.
    static float EaseOutCubic(float t);
    /// Cubic ease in, then out.
    static float EaseInOutCubic(float t);
    /// t⁴.
    static float EaseInQuart(float t);
    /// 1 − (t − 1)⁴.
    static float EaseOutQuart(float t);
    /// Quartic ease in, then out.
    static float EaseInOutQuart(float t);
    /// t⁵.
    static float EaseInQuint(float t);
    /// (t − 1)⁵ + 1.
    static float EaseOutQuint(float t);
    /// Quintic ease in, then out.
    static float EaseInOutQuint(float t);
    /// Pulls back below 0 before moving forward.
    static float EaseInBack(float t);
    /// Overshoots past 1 before settling.
    static float EaseOutBack(float t);
    /// Pulls back at the start and overshoots at the end.
    static float EaseInOutBack(float t);
    /// A growing oscillation that snaps to 1 at the end.
    static float EaseInElastic(float t);
    /// Snaps forward, then a dying oscillation around 1.
    static float EaseOutElastic(float t);
    /// Elastic in for the first half, elastic out for the second.
    static float EaseInOutElastic(float t);
    /// Bounces mirrored in time: 1 − bounce(1 − t).
    static float EaseInBounce(float t);
    /// A ball dropped onto the end value, bouncing three times.
    static float EaseOutBounce(float t);
    /// Bounce in for the first half, bounce out for the second.
    static float EaseInOutBounce(float t);
    /// 1 − cos(πt/2).
    static float EaseInSine(float t);
    /// sin(πt/2).
    static float EaseOutSine(float t);
    /// Half a cosine wave from 0 to 1.
    static float EaseInOutSine(float t);
    /// 2^(10(t − 1)), exactly 0 at t = 0.
    static float EaseInExpo(float t);
    /// 1 − 2^(−10t), exactly 1 at t = 1.
    static float EaseOutExpo(float t);
    /// Exponential ease in, then out; exactly 0 and 1 at the ends.
    static float EaseInOutExpo(float t);
};

} // namespace Game::Extensions
