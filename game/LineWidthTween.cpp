/*
 * Builds a tween that drives both ends of a line from one shared value.
 */
#include "game/LineWidthTween.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

Engine::Tweening::Tweener<float>& LineWidthTween::TweenWidth(Engine::LineRenderer& lineRenderer, float targetWidth,
                                                             float duration) {
    // On the heap because the two lambdas share it and outlive this call. Only the start width is
    // read, so a different end width jumps to match at the first step.
    auto width = std::make_shared<float>(lineRenderer.StartWidth());
    // The lambda keeps this plain pointer, so the SetLink call below is needed to end the tween
    // with the line.
    Engine::LineRenderer* line = &lineRenderer;
    auto& tweens = lineRenderer.GetScene().System<Engine::Tweening::TweenManager>();
    return Engine::Tweening::To<float>(
               tweens, [width] { return *width; },
               [width, line](const float& value) {
                   *width = value;
                   line->SetStartWidth(value);
                   line->SetEndWidth(value);
               },
               targetWidth, duration)
        .SetLink(lineRenderer);
}
