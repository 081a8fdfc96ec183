/*
 * Builds the shared opening and closing out of tweens on a background image and a view transform.
 * Both opening methods make objects active first and then hand over to AnimateIn; they differ only
 * in whether the view is activated too. No state is kept here, so the completion callbacks carry
 * their own references.
 */
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UISystem {

namespace {

// With a duration of 0.35 the background reaches 0.8 and the view 1.1 after 0.35 seconds, and the
// view settles at 1 after 0.7.
void AnimateIn(Engine::UI::Image& background, Engine::Transform& view, float openDuration) {
    Engine::UI::Tweens::Fade(background, StandardPopupAnimation::kBackgroundAlpha, openDuration).From(0.0f);
    view.SetLocalScale(glm::vec3(0.0f));
    const Engine::Ref<Engine::Transform> target(view);
    Engine::Tweening::Scale(view, StandardPopupAnimation::kOvershoot, openDuration).OnComplete([target, openDuration] {
        // The second phase starts from a callback, by which time the view may be gone.
        if (Engine::Transform* settled = target.Get()) Engine::Tweening::Scale(*settled, 1.0f, openDuration);
    });
}

} // namespace

void StandardPopupAnimation::Open(Engine::UI::Image& background, Engine::Transform& view, float openDuration) {
    SetActiveIfNeeded(view.GetGameObject(), true);
    SetActiveIfNeeded(background.GetGameObject(), true);
    AnimateIn(background, view, openDuration);
}

void StandardPopupAnimation::OpenBackgroundFirst(Engine::UI::Image& background, Engine::Transform& view,
                                                 float openDuration) {
    SetActiveIfNeeded(background.GetGameObject(), true);
    AnimateIn(background, view, openDuration);
}

void StandardPopupAnimation::Close(Engine::UI::Image& background, Engine::Transform& view, float closeDuration) {
    const Engine::Ref<Engine::GameObject> backgroundObject(background.GetGameObject());
    const Engine::Ref<Engine::GameObject> viewObject(view.GetGameObject());
    // Hiding waits for the tween's end; deactivating at once would cut the fade short.
    Engine::UI::Tweens::Fade(background, 0.0f, closeDuration).OnComplete([backgroundObject] {
        if (auto* object = backgroundObject.Get()) SetActiveIfNeeded(*object, false);
    });
    Engine::Tweening::Scale(view, 0.0f, closeDuration).OnComplete([viewObject] {
        if (auto* object = viewObject.Get()) SetActiveIfNeeded(*object, false);
    });
}

} // namespace Game::UISystem
