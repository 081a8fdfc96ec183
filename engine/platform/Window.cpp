/*
 * Owns the SDL window and renderer and handles both ends of a frame: input coming in and the
 * picture going out. PumpEvents offers events to the debug overlay first and reports the remaining
 * key changes to the keyboard. Drawing through Target sets a flag that Present reads and resets to
 * decide whether the window still needs clearing, before the overlay goes on top. The target and
 * the overlay share the one renderer, which has to outlive them both.
 */
#include "engine/platform/Window.h"

#include "engine/debug/DebugConsole.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/DebugConsoleOverlay.h"
#include "engine/platform/SdlKeys.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <utility>

namespace Engine {

namespace {

// The window around the phone frame (and the whole window before the first frame is drawn).
void ClearBars(SDL_Renderer* renderer) {
    // SDL_RenderClear ignores the clip rectangle and viewport, so this colours the bars as well as
    // the frame area.
    SDL_SetRenderDrawColor(renderer, 38, 52, 40, 255);
    SDL_RenderClear(renderer);
}

// Draws into the window's renderer, in the frame's own pixels; SDL scales them to the window.
class WindowTarget final : public RenderTarget {
public:
    WindowTarget(SDL_Renderer* renderer, glm::ivec2 size) : _renderer(renderer), _size(size) {}
    glm::ivec2 Size() const override { return _size; }
    void Draw(const Frame& frame) override {
        ClearBars(_renderer);
        // In logical pixels, so triangles reaching past the frame's edge do not spill onto the
        // bars.
        const SDL_Rect inside{0, 0, _size.x, _size.y};
        SDL_RenderSetClipRect(_renderer, &inside);
        DrawFrameWithSdl(_renderer, frame);
        // The overlay draws later with the same renderer, so the clip must not outlast the frame.
        SDL_RenderSetClipRect(_renderer, nullptr);
        _drawn = true;
    }
    /// Whether a frame was drawn since the last call.
    bool TakeDrawn() { return std::exchange(_drawn, false); }

private:
    SDL_Renderer* _renderer;
    glm::ivec2 _size;
    bool _drawn = false;
};

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<WindowTarget> target;
    Debug::DebugConsole* console = nullptr;
    std::unique_ptr<DebugConsoleOverlay> overlay; // made once the console has started
    // Tears down in reverse order of creation, since the overlay and target use the renderer and
    // the renderer belongs to the window. The null checks cover an Impl dropped halfway through
    // Open.
    ~Impl() {
        overlay.reset();
        target.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to drivers that draw nowhere; a player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so a run without a screen can still open a
    // window that way.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // No Impl exists yet to balance SDL_InitSubSystem; from here on its destructor does so on
        // each failure path.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display found";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        // Copied before the return destroys impl, whose SDL calls could replace the message.
        error = SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    // The frame keeps its size and proportions however the window is stretched.
    SDL_RenderSetLogicalSize(impl->renderer, width, height);
    impl->target = std::make_unique<WindowTarget>(impl->renderer, glm::ivec2(width, height));
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
Window::~Window() = default;

bool Window::PumpEvents(Keyboard& keyboard) {
    SDL_Event event;
    bool open = true;
    // The console may start long after ShowDebugConsole, so this is checked on each pump; once
    // made, the overlay stays until the window is destroyed.
    if (_impl->console && _impl->console->IsStarted() && !_impl->overlay)
        _impl->overlay = std::make_unique<DebugConsoleOverlay>(_impl->window, _impl->renderer, *_impl->console);
    while (SDL_PollEvent(&event)) {
        // Tested before the overlay sees the event, so a quit counts even if the overlay claims
        // it. The loop still drains the queue before answering.
        if (event.type == SDL_QUIT) open = false;
        if (_impl->overlay && _impl->overlay->Handle(event)) continue;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if ((event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_KEYUP)
            if (const std::optional<Key> key = KeyFromSdlKeycode(event.key.keysym.sym))
                keyboard.Report(*key, event.type == SDL_KEYDOWN);
    }
    return open;
}

RenderTarget& Window::Target() { return *_impl->target; }

// Only the address is kept, so the console must outlive its use by this window.
void Window::ShowDebugConsole(Debug::DebugConsole& console) { _impl->console = &console; }

void Window::Present() {
    // A drawn frame has already cleared the bars, and clearing again here would wipe it.
    if (!_impl->target->TakeDrawn()) ClearBars(_impl->renderer);
    if (_impl->overlay) _impl->overlay->Draw();
    SDL_RenderPresent(_impl->renderer);
}

double Window::Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

void Window::SleepSeconds(double seconds) {
    // Truncates to whole milliseconds: 0.0167 s sleeps for 16 ms. Zero and negative times return
    // at once.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

} // namespace Engine
