#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Listeners.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
class UISystem;
} // namespace Engine::UI

namespace Game::UISystem {

class SlideConfig;

/// The three menu screens stand side by side, each one canvas width W wide: upgrade, home, shop.
enum class ScreenColumn { Upgrade = -1, Home = 0, Shop = 1 };

/// Where a screen's anchored x stands while `open` is the screen shown: its column's distance
/// from the open one, in canvas widths (the shop is at +W while home shows, at 0 once open).
float ScreenSlideX(ScreenColumn screen, ScreenColumn open, float canvasWidth);

/// Slides `screen` to where it stands while `open` shows, W read from the canvas now; a slide
/// still running goes on beside it. Nothing when either rectangle is missing.
void SlideScreen(const Engine::Ref<Engine::UI::RectTransform>& screen, const Engine::Ref<Engine::UI::RectTransform>& canvas,
                 const Engine::Ref<SlideConfig>& config, ScreenColumn column, ScreenColumn open);

/// The rectangle of the root canvas `screen` is drawn in, whose width is the slide unit W; null
/// outside a canvas.
Engine::UI::RectTransform* CanvasRectAbove(const Engine::GameObject& screen);

/// Puts `screen` at its place beside the home screen (x = column × W, y kept) just before the
/// canvases first draw, when the canvas's width is settled; once.
Engine::UI::Connection PlaceAtFirstLayout(Engine::UI::UISystem& ui, Engine::UI::RectTransform& screen,
                                          Engine::UI::RectTransform& canvas, ScreenColumn column);

} // namespace Game::UISystem
