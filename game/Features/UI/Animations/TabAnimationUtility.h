#pragma once
#include "game/Features/UI/Animations/FadeInMoveUpFadeOutConfig.h"
#include "game/Features/UI/Animations/MoveConfig.h"
#include "game/Features/UI/Animations/ScaleMoveConfig.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Game::UISystem {

/// The tab bar's fades and moves.
class TabAnimationUtility {
public:
    TabAnimationUtility() = delete;

    /// Fades the bar out and moves it down by the configuration's distance; the completion runs
    /// after the move. A reset first stops the bar's running animations and shows it whole.
    static void FadeOutMoveDown(Engine::UI::CanvasGroup& canvasGroup, Engine::UI::RectTransform& rectTransform,
                                const FadeInMoveUpFadeOutConfig& config, std::function<void()> onComplete,
                                bool resetBeforeAnim);
    /// Fades the bar in and moves it up to the bounce's distance (with the fade's duration and
    /// curve); the completion runs after the move. A reset first stops the running animations and
    /// hides it.
    static void FadeInMoveUp(Engine::UI::CanvasGroup& canvasGroup, Engine::UI::RectTransform& rectTransform,
                             const FadeInMoveUpFadeOutConfig& config, const MoveConfig& moveConfigForBounce,
                             std::function<void()> onComplete, bool resetBeforeAnim);
    /// Moves the bar down to minus the configuration's distance.
    static void MoveDown(Engine::UI::RectTransform& rectTransform, const MoveConfig& config,
                         std::function<void()> onComplete = {});
    /// Animates only the rectangle's height to the configuration's, each step keeping the width it
    /// finds.
    static void ScaleMove(Engine::UI::RectTransform& rectTransform, const ScaleMoveConfig& config);
};

} // namespace Game::UISystem
