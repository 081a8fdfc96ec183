/*
 * Shows or hides a line by animating its width instead of switching the renderer off. Awake
 * settles which line is used, Start may collapse it to zero width, and SetState replaces the
 * running tween. Each tween carries the line as its target, which is how KillTweens finds it.
 */
#include "game/LineRendererTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/LineWidthTween.h"

void LineRendererTweener::Awake() {
    // An authored line takes precedence over one on the same object.
    if (!_lineRenderer) _lineRenderer = GetComponent<Engine::LineRenderer>();
}

void LineRendererTweener::Start() {
    if (!_hideOnStart) return;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetStartWidth(0.0f);
        line->SetEndWidth(0.0f);
    }
}

void LineRendererTweener::SetState(bool state) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    // Without this, two tweens would write the width at once. The new one starts from the current
    // width, so reversing at 0.04 continues from 0.04.
    KillTweens();
    LineWidthTween::TweenWidth(*line, state ? kShownWidth : 0.0f, _duration).SetTarget(*line);
}

void LineRendererTweener::OnDestroy() { KillTweens(); }

void LineRendererTweener::KillTweens() {
    if (Engine::LineRenderer* line = _lineRenderer.Get())
        GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(*line);
}

void LineRendererTweener::Describe(Engine::Serialization::TypeBuilder<LineRendererTweener>& type) {
    type.Field("_lineRenderer", &LineRendererTweener::_lineRenderer);
    type.Field("_duration", &LineRendererTweener::_duration).Min(0);
    // The document key has no leading underscore, unlike the member.
    type.Field("hideOnStart", &LineRendererTweener::_hideOnStart);
    type.Method("SetState", &LineRendererTweener::SetState);
}
