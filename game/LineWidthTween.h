#pragma once
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweener.h"

/// Width tweens for line renderers (beams, wires).
class LineWidthTween {
public:
    LineWidthTween() = delete;

    /// A float tween in the line's scene from its current start width to `targetWidth` over
    /// `duration` seconds, writing every step to both the start and the end width. It keeps the
    /// tweening library's default easing and dies with the line.
    static Engine::Tweening::Tweener<float>& TweenWidth(Engine::LineRenderer& lineRenderer, float targetWidth,
                                                        float duration);
};
