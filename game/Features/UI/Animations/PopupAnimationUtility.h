#pragma once
#include "engine/tween/EaseCurve.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Game::UISystem {

/// The popups' own entrances and exits beside the standard one: the ages view and the powerups
/// popup grow with a bounce, the head-start offer slides in.
class PopupAnimationUtility {
public:
    PopupAnimationUtility() = delete;

    /// The background fades in from 0 to `targetFade` while the rectangle grows to 1.065 and
    /// then settles to 1 (cubic-in each); the completion runs after it settled. A reset first
    /// shrinks the rectangle to nothing.
    static void BouncyScaleUp(Engine::UI::RectTransform& rectTransform, Engine::UI::Image& background,
                              std::function<void()> onComplete, bool isReset, float targetFade);
    /// The background fades out while the rectangle shrinks to nothing (sine-in); the completion
    /// runs after the shrink.
    static void ScaleDown(Engine::UI::RectTransform& rectTransform, Engine::UI::Image& background,
                          std::function<void()> onComplete);
    /// The group fades in while the rectangle slides to its place from x = -20 with `ease`; the
    /// completion runs after the slide.
    static void LeftRightFade(Engine::UI::RectTransform& rectTransform, Engine::UI::CanvasGroup& canvasGroup,
                              Engine::Tweening::EaseCurve ease, std::function<void()> onComplete);
};

} // namespace Game::UISystem
