#pragma once
#include "game/Features/UI/Animations/SlideConfig.h"

#include <functional>

namespace Engine::UI {
class RectTransform;
}

namespace Game::UISystem {

/// The sideways slide of the menu screens.
class PanelAnimationUtility {
public:
    PanelAnimationUtility() = delete;

    /// Slides the rectangle's anchored x from where it is to `targetX`; a slide still running on
    /// it goes on beside the new one.
    static void Move(Engine::UI::RectTransform& rectTransform, float targetX, const SlideConfig& slideConfig,
                     std::function<void()> onComplete = {});
};

} // namespace Game::UISystem
