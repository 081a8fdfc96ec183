#pragma once
#include "game/Features/UI/Animations/FadeInFadeOutConfig.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
}

namespace Game::UISystem {

/// The fades of a progress bar.
class ProgressBarAnimationUtility {
public:
    ProgressBarAnimationUtility() = delete;

    /// Fades the bar in (linear); a reset first stops its fades and hides it.
    static void FadeIn(Engine::UI::CanvasGroup& canvasGroup, const FadeInFadeOutConfig& config,
                       std::function<void()> onComplete, bool resetBeforeAnim);
    /// Fades the bar out (linear); a reset first stops its fades and shows it whole.
    static void FadeOut(Engine::UI::CanvasGroup& canvasGroup, const FadeInFadeOutConfig& config,
                        std::function<void()> onComplete, bool resetBeforeAnim);
};

} // namespace Game::UISystem
