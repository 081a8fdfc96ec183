#pragma once

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace Game::UISystem {

/// How every popup and result panel opens and closes: the dimmed background fades in to 0.8
/// while the view grows from nothing past its size to 1.1 and then settles to 1, each phase
/// `openDuration` long; closing fades the background out and shrinks the view to nothing, each
/// hidden when its tween ends. Opening and closing start on top of whatever runs.
class StandardPopupAnimation {
public:
    StandardPopupAnimation() = delete;

    static constexpr float kBackgroundAlpha = 0.8f;
    static constexpr float kOvershoot = 1.1f;

    /// Shows the view and the background, then animates them in.
    static void Open(Engine::UI::Image& background, Engine::Transform& view, float openDuration);
    /// Shows only the background, then animates both in (for a popup that showed its view itself).
    static void OpenBackgroundFirst(Engine::UI::Image& background, Engine::Transform& view, float openDuration);
    static void Close(Engine::UI::Image& background, Engine::Transform& view, float closeDuration);
};

} // namespace Game::UISystem
