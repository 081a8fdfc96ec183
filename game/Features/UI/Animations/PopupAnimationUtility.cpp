/*
 * Runs popup transitions as pairs of tweens with fixed timings: one fades the background or the
 * group while the other scales or slides the rectangle. The completion hangs on the movement, not
 * on the fade.
 */
#include "game/Features/UI/Animations/PopupAnimationUtility.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Game::UISystem {

using Engine::Tweening::Ease;

void PopupAnimationUtility::BouncyScaleUp(Engine::UI::RectTransform& rectTransform, Engine::UI::Image& background,
                                          std::function<void()> onComplete, bool isReset, float targetFade) {
    Engine::Transform& transform = rectTransform.GetTransform();
    if (isReset) transform.SetLocalScale(glm::vec3(0.0f));
    Engine::UI::Tweens::Fade(background, targetFade, 0.3f).From(0.0f);
    // The callback runs later, so it holds a Ref and tests it. If the transform is gone by then,
    // both the settling and the caller's completion are skipped.
    const Engine::Ref<Engine::Transform> view(transform);
    // The overshoot and the settling are chained, so the entrance takes 0.35 + 0.35 = 0.7, while
    // the background is done after 0.3.
    Engine::Tweening::Scale(transform, 1.065f, 0.35f).SetEase(Ease::InCubic).OnComplete([view, onComplete] {
        if (!view) return;
        auto& settle = Engine::Tweening::Scale(*view, 1.0f, 0.35f).SetEase(Ease::InCubic);
        if (onComplete) settle.OnComplete(onComplete);
    });
}

void PopupAnimationUtility::ScaleDown(Engine::UI::RectTransform& rectTransform, Engine::UI::Image& background,
                                      std::function<void()> onComplete) {
    Engine::UI::Tweens::Fade(background, 0.0f, 0.3f);
    auto& shrink = Engine::Tweening::Scale(rectTransform.GetTransform(), 0.0f, 0.3f).SetEase(Ease::InSine);
    if (onComplete) shrink.OnComplete(std::move(onComplete));
}

void PopupAnimationUtility::LeftRightFade(Engine::UI::RectTransform& rectTransform, Engine::UI::CanvasGroup& canvasGroup,
                                          Engine::Tweening::EaseCurve ease, std::function<void()> onComplete) {
    Engine::UI::Tweens::Fade(canvasGroup, 1.0f, 0.3f);
    // The resting x has to be read before the rectangle is put at -20. One placed at 40 jumps to
    // -20 and slides back to 40, so it should be at rest on entry.
    const float endX = rectTransform.AnchoredPosition().x;
    rectTransform.SetAnchoredPositionX(-20.0f);
    // Tagged with the rectangle, as every tween of the rectangle is.
    auto& slide = Engine::UI::Tweens::AnchorPosX(rectTransform, endX, 0.3f).SetEase(std::move(ease));
    if (onComplete) slide.OnComplete(std::move(onComplete));
}

} // namespace Game::UISystem
