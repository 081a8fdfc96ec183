#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine::Tweening {

/// The standard easing shapes. In starts slowly, Out ends slowly, InOut does both; Back overshoots,
/// Elastic springs and Bounce bounces. Every shape maps 0 to 0 and 1 to 1.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// How a tween turns the time it has run (0 to 1 of one loop) into progress towards its end value:
/// one of the standard shapes with its parameters, or a function of the caller's own.
class EaseCurve {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    /// A standard shape with its usual parameters (implicit, so `SetEase(Ease::OutCubic)` reads well).
    EaseCurve(Ease ease = Ease::Linear) : _ease(ease) {}
    /// A caller's curve: any callable from float to float. It is used as given, ends included.
    template <class F>
        requires(std::is_invocable_r_v<float, F&, float> && !std::convertible_to<F, Ease> &&
                 !std::same_as<std::remove_cvref_t<F>, EaseCurve>)
    EaseCurve(F&& curve) : _custom(std::forward<F>(curve)) {}

    /// A Back shape with its own overshoot (how far past the end it swings; 0 means none).
    static EaseCurve Back(Ease ease, float overshoot);
    /// An Elastic shape with its own amplitude (1 or more) and period (0 picks the usual one:
    /// 0.3 for In and Out, 0.45 for InOut).
    static EaseCurve Elastic(Ease ease, float amplitude, float period);

    /// Progress at time `t` of a loop. Standard shapes give exactly 0 at or before 0 and exactly 1
    /// at or after 1, so a tween lands on its end value.
    float Evaluate(float t) const;

    /// The standard shape (Linear for a custom curve).
    Ease Shape() const { return _ease; }
    bool IsCustom() const { return static_cast<bool>(_custom); }

private:
    Ease _ease = Ease::Linear;
    float _overshoot = kDefaultOvershoot;
    float _amplitude = 1.0f;
    float _period = 0.0f;
    std::function<float(float)> _custom;
};

/// One standard shape at time `t` (0 to 1), with the given Back overshoot and Elastic amplitude
/// and period (0: the usual period).
float EvaluateEase(Ease ease, float t, float overshoot = EaseCurve::kDefaultOvershoot, float amplitude = 1.0f,
                   float period = 0.0f);

} // namespace Engine::Tweening
