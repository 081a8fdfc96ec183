#pragma once
// Internal to the platform module: draws the debug console with Dear ImGui over the window.
#include <SDL.h>

#include <memory>

namespace Engine::Debug {
class DebugConsole;
}

namespace Engine {

class ImGuiSdlRenderer;

/// The debug console drawn over the game in the desktop window: one collapsible group per
/// category, numbers as sliders with their range and step, operations as buttons. The Backquote
/// key (`) shows and hides it; while shown it takes the mouse and keyboard it is using.
class DebugConsoleOverlay {
public:
    DebugConsoleOverlay(SDL_Window* window, SDL_Renderer* renderer, Debug::DebugConsole& console);
    ~DebugConsoleOverlay();
    DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
    DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

    /// Answers whether the console used the event (the game should not see it).
    bool Handle(const SDL_Event& event);
    /// Draws the console when it is shown; call after the frame and before presenting.
    void Draw();

private:
    Debug::DebugConsole& _console;
    std::unique_ptr<ImGuiSdlRenderer> _renderer;
    bool _shown = false;
};

} // namespace Engine
