#pragma once
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <cstdint>

namespace Engine::Tweening {

/// The defaults every new tween takes (each can be changed per tween). `TweenSettings{}` is the
/// library's own set, which start-up uses as it is.
struct TweenSettings {
    /// OutQuad: quick at first and settling gently, right for most interface motion. Sequences and
    /// shakes ignore it and stay Linear, so their timing reads as written.
    EaseCurve defaultEase = Ease::OutQuad;
    /// A completed tween is killed (OnKill runs) and dropped.
    bool defaultAutoKill = true;
    /// Tweens follow scaled time, so they stop while the time scale is 0.
    bool defaultUnscaledTime = false;
    /// Loop type of tweens given a loop count without one.
    LoopType defaultLoopType = LoopType::Restart;
    /// Tweens held before the manager's lists grow.
    std::size_t capacity = 200;
    /// Seeds the generator of shakes made without a seed of their own.
    std::uint32_t shakeSeed = 1;
};

} // namespace Engine::Tweening
