#pragma once
#include <memory>
#include <string>

namespace Engine {

/// The game's desktop window: a portrait phone frame that can be resized. Rendering into it comes
/// with the renderer; until then it shows the clear colour.
class Window {
public:
    /// Opens the window, or answers null with the reason in `error` (no display, no video driver).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending window events; false once the player closed the window.
    bool PumpEvents();
    void Present();
    /// Seconds on a monotonic clock, for pacing frames.
    static double Now();
    static void SleepSeconds(double seconds);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

} // namespace Engine
