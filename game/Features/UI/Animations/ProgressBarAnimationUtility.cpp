/*
 * Fades a canvas group in or out through one shared helper; the two public methods differ only in
 * the start and end alpha and in the duration they take from the config.
 */
#include "game/Features/UI/Animations/ProgressBarAnimationUtility.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Game::UISystem {

namespace {

void Fade(Engine::UI::CanvasGroup& group, float from, float to, float duration, std::function<void()> onComplete,
          bool reset) {
    // The start alpha matters only with a reset; otherwise the fade begins at the alpha the group
    // has now. Older tweens are killed before the alpha is set, so that none of them can overwrite
    // the start value.
    if (reset) {
        group.GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(group);
        group.SetAlpha(from);
    }
    auto& fade = Engine::UI::Tweens::Fade(group, to, duration).SetEase(Engine::Tweening::Ease::Linear);
    if (onComplete) fade.OnComplete(std::move(onComplete));
}

} // namespace

void ProgressBarAnimationUtility::FadeIn(Engine::UI::CanvasGroup& canvasGroup, const FadeInFadeOutConfig& config,
                                         std::function<void()> onComplete, bool resetBeforeAnim) {
    Fade(canvasGroup, 0.0f, 1.0f, config.FadeInDuration, std::move(onComplete), resetBeforeAnim);
}

void ProgressBarAnimationUtility::FadeOut(Engine::UI::CanvasGroup& canvasGroup, const FadeInFadeOutConfig& config,
                                          std::function<void()> onComplete, bool resetBeforeAnim) {
    Fade(canvasGroup, 1.0f, 0.0f, config.FadeOutDuration, std::move(onComplete), resetBeforeAnim);
}

} // namespace Game::UISystem
