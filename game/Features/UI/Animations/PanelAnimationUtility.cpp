/*
 * Slides a rectangle sideways with one anchored-x tween shaped by the given SlideConfig, handing
 * over the completion only when the caller supplied one.
 */
#include "game/Features/UI/Animations/PanelAnimationUtility.h"

#include "engine/ui/UITweens.h"

namespace Game::UISystem {

void PanelAnimationUtility::Move(Engine::UI::RectTransform& rectTransform, float targetX,
                                 const SlideConfig& slideConfig, std::function<void()> onComplete) {
    auto& slide = Engine::UI::Tweens::AnchorPosX(rectTransform, targetX, slideConfig.Duration).SetEase(slideConfig.Ease);
    if (onComplete) slide.OnComplete(std::move(onComplete));
}

} // namespace Game::UISystem
