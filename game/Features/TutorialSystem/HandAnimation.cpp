/*
 * Pulses the object's scale with an endless tween that lives from OnEnable to OnDisable, both of
 * which reset the scale recorded in Awake.
 */
#include "game/Features/TutorialSystem/HandAnimation.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace Game::TutorialSystem {

void HandAnimation::Awake() { _ownScale = GetTransform().LocalScale(); }

void HandAnimation::OnEnable() {
    GetTransform().SetLocalScale(_ownScale);
    // One leg takes _duration, so the defaults give a full pulse of 1 second, peaking at 1.2
    // times.
    Engine::Tweening::Scale(GetTransform(), _ownScale * _scaleFactor, _duration)
        .SetLoops(-1, Engine::Tweening::LoopType::Yoyo)
        .SetEase(Engine::Tweening::Ease::InOutSine)
        .SetUnscaledTime();
}

void HandAnimation::OnDisable() {
    // Killed before the reset, since endless loops never finish by themselves.
    GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(GetTransform());
    GetTransform().SetLocalScale(_ownScale);
}

void HandAnimation::Describe(Engine::Serialization::TypeBuilder<HandAnimation>& type) {
    type.Field("_scaleFactor", &HandAnimation::_scaleFactor).Above(0);
    type.Field("_duration", &HandAnimation::_duration).Above(0);
}

} // namespace Game::TutorialSystem
