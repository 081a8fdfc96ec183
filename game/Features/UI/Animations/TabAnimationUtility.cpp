/*
 * Animates the tab bar by tweening a group's alpha and a rectangle's anchored y side by side, and
 * separately a rectangle's height. A completion hangs on the move, so it can run before a longer
 * fade has ended. The move targets are absolute positions, not offsets from where the bar stands.
 */
#include "game/Features/UI/Animations/TabAnimationUtility.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Game::UISystem {

namespace {

// The fade acts on the group and the move on the rectangle, so both targets have to be killed. The
// tween manager is looked up through the group's scene, which the rectangle is expected to share.
void KillTweensOf(Engine::UI::CanvasGroup& group, Engine::UI::RectTransform& rect) {
    auto& tweens = group.GetScene().System<Engine::Tweening::TweenManager>();
    tweens.KillByTarget(group);
    tweens.KillByTarget(rect);
}

} // namespace

void TabAnimationUtility::FadeOutMoveDown(Engine::UI::CanvasGroup& canvasGroup, Engine::UI::RectTransform& rectTransform,
                                          const FadeInMoveUpFadeOutConfig& config, std::function<void()> onComplete,
                                          bool resetBeforeAnim) {
    if (resetBeforeAnim) {
        KillTweensOf(canvasGroup, rectTransform);
        // Only the alpha is reset; the move starts from the y the bar has now.
        canvasGroup.SetAlpha(1.0f);
    }
    Engine::UI::Tweens::Fade(canvasGroup, 0.0f, config.FadeOutDuration);
    // With the default distance of 50 the bar ends at y = -50, wherever it began.
    auto& move = Engine::UI::Tweens::AnchorPosY(rectTransform, -config.MoveDistance, config.MoveDuration)
                     .SetEase(config.MovementEase);
    if (onComplete) move.OnComplete(std::move(onComplete));
}

void TabAnimationUtility::FadeInMoveUp(Engine::UI::CanvasGroup& canvasGroup, Engine::UI::RectTransform& rectTransform,
                                       const FadeInMoveUpFadeOutConfig& config, const MoveConfig& moveConfigForBounce,
                                       std::function<void()> onComplete, bool resetBeforeAnim) {
    if (resetBeforeAnim) {
        KillTweensOf(canvasGroup, rectTransform);
        canvasGroup.SetAlpha(0.0f);
    }
    Engine::UI::Tweens::Fade(canvasGroup, 1.0f, config.FadeInDuration);
    // With both configs at their defaults the bar rises to y = 50 over 1.0, not over the bounce's
    // 0.2, and the fade is done at 0.5.
    auto& move = Engine::UI::Tweens::AnchorPosY(rectTransform, moveConfigForBounce.MoveDistance, config.MoveDuration)
                     .SetEase(config.MovementEase);
    if (onComplete) move.OnComplete(std::move(onComplete));
}

void TabAnimationUtility::MoveDown(Engine::UI::RectTransform& rectTransform, const MoveConfig& config,
                                   std::function<void()> onComplete) {
    auto& move = Engine::UI::Tweens::AnchorPosY(rectTransform, -config.MoveDistance, config.MoveDuration)
                     .SetEase(config.MovementEase);
    if (onComplete) move.OnComplete(std::move(onComplete));
}

void TabAnimationUtility::ScaleMove(Engine::UI::RectTransform& rectTransform, const ScaleMoveConfig& config) {
    // The two callbacks below run after this call has returned, so they share a Ref: a rectangle
    // that is gone reads as height 0 and ignores writes.
    const Engine::Ref<Engine::UI::RectTransform> rect(rectTransform);
    auto& tweens = rectTransform.GetScene().System<Engine::Tweening::TweenManager>();
    // This tween is built by hand, so it is given the rectangle as its target; that lets
    // KillTweensOf stop it along with the rectangle's other tweens.
    Engine::Tweening::To<float>(
        tweens, [rect] { return rect ? rect->Size().y : 0.0f; },
        [rect](const float& height) {
            if (auto* r = rect.Get()) r->SetHeight(height);
        },
        config.TargetHeight, config.Duration)
        .SetTarget(rectTransform)
        .SetLink(rectTransform);
}

} // namespace Game::UISystem
