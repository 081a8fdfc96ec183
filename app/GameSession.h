#pragma once
#include "app/EventWatch.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace App {

/// One run of the game: the main scene, built and started, until it is shut down.
class GameSession {
public:
    /// The frame time of headless runs: the same every frame, so a run repeats exactly.
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    GameSession();
    ~GameSession();

    Engine::Scene& GetScene() { return *_scene; }
    void Tick(float unscaledDelta) {
        _scene->Tick(unscaledDelta);
        if (!_firstFrameEnded) _firstFrameEnded = std::chrono::steady_clock::now();
    }
    /// When the first frame ended, if one has run.
    std::optional<std::chrono::steady_clock::time_point> FirstFrameEnded() const { return _firstFrameEnded; }
    /// Runs `frames` frames of kHeadlessFrameTime, each shown by the presenter when there is one;
    /// stops early once the presenter answers false (the window was closed).
    void AdvanceFrames(long frames);
    /// Called after each frame AdvanceFrames runs: a window shows the frame and keeps the pace.
    /// Answers whether to go on.
    void SetFramePresenter(std::function<bool()> presenter) { _presenter = std::move(presenter); }
    /// Whether the presenter asked to stop.
    bool PresenterClosed() const { return _presenterClosed; }
    /// Tears the scene down as closing the window does (the record is saved); once only.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }
    /// The script's event listeners, printing to `out`; made on first use and kept for the run.
    EventWatch& Events(std::ostream& out) {
        if (!_events) _events = std::make_unique<EventWatch>(out);
        return *_events;
    }

private:
    std::unique_ptr<Engine::Scene> _scene;
    std::unique_ptr<EventWatch> _events; // let go after the scene, whose tear-down still raises events
    std::optional<std::chrono::steady_clock::time_point> _firstFrameEnded;
    std::function<bool()> _presenter;
    bool _presenterClosed = false;
    bool _shutDown = false;
};

} // namespace App
