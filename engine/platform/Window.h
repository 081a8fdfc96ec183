#pragma once
#include <memory>
#include <string>

namespace Engine {

class Keyboard;
class Pointers;
class RenderTarget;
namespace Debug {
class DebugConsole;
}

/// The game's desktop window: a portrait phone frame that keeps its proportions (with bars at
/// the sides or ends) as the window is resized. Frames are drawn at the frame's real size in the
/// window's pixels, so the picture stays sharp however large the window grows.
class Window {
public:
    /// Opens the window, or answers null with the reason in `error` (no display, no video driver).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending window events, reporting key presses and releases to `keyboard` (held-key
    /// repeats are not new presses) and the mouse and fingers to `pointers`, at their place in the
    /// phone frame; false once the player closed the window.
    bool PumpEvents(Keyboard& keyboard, Pointers& pointers);
    /// Where the scene's RenderSystem draws; lives as long as the window.
    RenderTarget& Target();
    /// Shows what was drawn since the last call (the clear colour when nothing was).
    void Present();
    /// Draws `console` over the game once it has been started; the Backquote key shows and hides it.
    void ShowDebugConsole(Debug::DebugConsole& console);
    /// Seconds on a monotonic clock, for pacing frames.
    static double Now();
    static void SleepSeconds(double seconds);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
