#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialization/TypeBuilder.h"

/// Shows and hides a line (a beam, a wire) by tweening its width; authored events call SetState.
class LineRendererTweener : public Engine::Component {
public:
    /// The width a shown line tweens to.
    static constexpr float kShownWidth = 0.1f;

    /// Replaces any running width tween of the line by one toward the shown width (true) or 0 (false).
    void SetState(bool state);

    static void Describe(Engine::Serialization::TypeBuilder<LineRendererTweener>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void KillTweens();

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _duration = 0.25f;
    bool _hideOnStart = false;
};
