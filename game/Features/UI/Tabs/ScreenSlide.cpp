/*
 * Works out where a menu screen stands relative to the open one, then slides it there or sets it
 * there before the first draw. Both paths take the place from `ScreenSlideX` and read the canvas
 * width when they act, not when they are set up.
 */
#include "game/Features/UI/Tabs/ScreenSlide.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/Features/UI/Animations/ConfigOrDefault.h"
#include "game/Features/UI/Animations/PanelAnimationUtility.h"

namespace Game::UISystem {

Engine::UI::RectTransform* CanvasRectAbove(const Engine::GameObject& screen) {
    Engine::UI::Canvas* canvas = Engine::UI::Canvas::RootOf(screen);
    return canvas ? &Engine::UI::RectOf(canvas->GetGameObject()) : nullptr;
}

// With a canvas 1080 wide and the shop open, upgrade gets (-1 - 1) × 1080 = -2160 and home -1080;
// the enum's values must stay consecutive for this.
float ScreenSlideX(ScreenColumn screen, ScreenColumn open, float canvasWidth) {
    return static_cast<float>(static_cast<int>(screen) - static_cast<int>(open)) * canvasWidth;
}

void SlideScreen(const Engine::Ref<Engine::UI::RectTransform>& screen, const Engine::Ref<Engine::UI::RectTransform>& canvas,
                 const Engine::Ref<SlideConfig>& config, ScreenColumn column, ScreenColumn open) {
    if (!screen || !canvas) return;
    PanelAnimationUtility::Move(*screen, ScreenSlideX(column, open, canvas->Size().x), ConfigOrDefault(config));
}

Engine::UI::Connection PlaceAtFirstLayout(Engine::UI::UISystem& ui, Engine::UI::RectTransform& screen,
                                          Engine::UI::RectTransform& canvas, ScreenColumn column) {
    // The callback runs later, when either object may be gone, so it keeps references it can test.
    const Engine::Ref<Engine::UI::RectTransform> screenRef(screen), canvasRef(canvas);
    return ui.OnceBeforeCanvasesDraw([screenRef, canvasRef, column] {
        if (!screenRef || !canvasRef) return;
        screenRef->SetAnchoredPositionX(ScreenSlideX(column, ScreenColumn::Home, canvasRef->Size().x));
    });
}

} // namespace Game::UISystem
