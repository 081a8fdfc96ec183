#pragma once
#include "game/Features/UI/Animations/FadeInMoveUpFadeOutConfig.h"

#include <functional>

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Game::UISystem {

/// The rise and fade of a floating label (the wave label).
class LabelAnimationUtility {
public:
    LabelAnimationUtility() = delete;

    /// Fades the label in from 0 while it rises to the configuration's height, shows it, then
    /// fades it out; the completion runs when it has faded out. A reset first stops this label's
    /// running pop (without its completion), its other animations, and puts it back at the
    /// anchors, hidden. Each label has its own pop: a reset never stops another label's.
    static void FadeInMoveUpFadeOut(Engine::UI::CanvasGroup& canvasGroup, Engine::UI::RectTransform& rectTransform,
                                    const FadeInMoveUpFadeOutConfig& config, std::function<void()> onComplete,
                                    bool resetBeforeAnim);
};

} // namespace Game::UISystem
