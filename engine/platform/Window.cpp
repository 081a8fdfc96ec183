#include "engine/platform/Window.h"

#include "engine/debug/DebugConsole.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"
#include "engine/platform/DebugConsoleOverlay.h"
#include "engine/platform/SdlKeys.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// The largest rectangle of the frame's proportions centred in the window's pixels.
SDL_Rect FrameRect(SDL_Renderer* renderer, glm::ivec2 proportions) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    w = std::max(w, 1);
    h = std::max(h, 1);
    int frameW = w, frameH = static_cast<int>(std::lround(static_cast<double>(w) * proportions.y / proportions.x));
    if (frameH > h) {
        frameH = h;
        frameW = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * proportions.x / proportions.y)));
    }
    return {(w - frameW) / 2, (h - frameH) / 2, frameW, std::max(frameH, 1)};
}

// Draws into the phone frame's rectangle of the window, at its size in the window's pixels.
class WindowTarget final : public RenderTarget {
public:
    WindowTarget(SDL_Renderer* renderer, glm::ivec2 proportions)
        : _renderer(renderer), _proportions(proportions), _drawer(renderer) {}
    glm::ivec2 Size() const override {
        const SDL_Rect rect = FrameRect(_renderer, _proportions);
        return {rect.w, rect.h};
    }
    void Draw(const Frame& frame) override {
        ClearBars(_renderer);
        const SDL_Rect rect = FrameRect(_renderer, _proportions);
        SDL_RenderSetViewport(_renderer, &rect);
        const SDL_Rect inside{0, 0, rect.w, rect.h};
        SDL_RenderSetClipRect(_renderer, &inside);
        _drawer.Draw(frame);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderSetViewport(_renderer, nullptr);
        _drawn = true;
    }
    /// Whether a frame was drawn since the last call.
    bool TakeDrawn() { return std::exchange(_drawn, false); }
    /// A point of the window (in its own units, which differ from pixels on high-density
    /// screens) as a point of the frame, in the frame's pixels from its top-left.
    glm::vec2 ToFrame(SDL_Window* window, glm::vec2 windowPoint) const {
        int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
        SDL_GetWindowSize(window, &windowW, &windowH);
        SDL_GetRendererOutputSize(_renderer, &pixelsW, &pixelsH);
        const glm::vec2 pixels = windowPoint * glm::vec2(static_cast<float>(pixelsW) / std::max(windowW, 1),
                                                         static_cast<float>(pixelsH) / std::max(windowH, 1));
        const SDL_Rect rect = FrameRect(_renderer, _proportions);
        return pixels - glm::vec2(rect.x, rect.y);
    }
    /// A finger's point, given from 0 to 1 across the window, as a point of the frame.
    glm::vec2 FingerToFrame(float x, float y) const {
        int pixelsW = 1, pixelsH = 1;
        SDL_GetRendererOutputSize(_renderer, &pixelsW, &pixelsH);
        const SDL_Rect rect = FrameRect(_renderer, _proportions);
        return glm::vec2(x * pixelsW, y * pixelsH) - glm::vec2(rect.x, rect.y);
    }

private:
    SDL_Renderer* _renderer;
    glm::ivec2 _proportions;
    SdlFrameDrawer _drawer;
    bool _drawn = false;
};

// SDL's pointer events as the game's, or nothing for the events that are not pointers' (and for
// the mouse events SDL makes up from touches, which the finger events already report).
std::optional<PointerEvent> PointerFromSdl(const SDL_Event& event, SDL_Window* window, const WindowTarget& target) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent{Pointers::kMouse, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            target.ToFrame(window, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})};
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return PointerEvent{Pointers::kMouse, PointerPhase::Move,
                            target.ToFrame(window, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        // Finger ids are small numbers per touch device; they never meet the mouse's id.
        return PointerEvent{static_cast<long long>(event.tfinger.fingerId) & 0x7fffffffffffLL, phase,
                            target.FingerToFrame(event.tfinger.x, event.tfinger.y)};
    }
    default: return std::nullopt;
    }
}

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
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display found";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    // The frame keeps the proportions the window was opened with however the window is stretched.
    impl->target = std::make_unique<WindowTarget>(impl->renderer, glm::ivec2(width, height));
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to delete
// it.
Window::~Window() = default;

bool Window::PumpEvents(Keyboard& keyboard, Pointers& pointers) {
    SDL_Event event;
    bool open = true;
    if (_impl->console && _impl->console->IsStarted() && !_impl->overlay)
        _impl->overlay = std::make_unique<DebugConsoleOverlay>(_impl->window, _impl->renderer, *_impl->console);
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (_impl->overlay && _impl->overlay->Handle(event)) continue;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if ((event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_KEYUP)
            if (const std::optional<Key> key = KeyFromSdlKeycode(event.key.keysym.sym))
                keyboard.Report(*key, event.type == SDL_KEYDOWN);
        if (const std::optional<PointerEvent> pointer = PointerFromSdl(event, _impl->window, *_impl->target))
            pointers.Report(*pointer);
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
