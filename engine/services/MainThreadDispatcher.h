#pragma once
#include "engine/async/CancellationSource.h"

#include <functional>

namespace Engine {
class TaskScheduler;
}

namespace Engine::Services {

/// Brings an outside service's completions and callbacks onto the main thread: each posted action
/// runs at the update point of a later frame, through the scene's task scheduler, never inside the
/// call that posted it. Actions still pending when the dispatcher goes are dropped unrun, so an
/// action may safely refer to the service that posted it. The scheduler must outlive every post; a service owns its own
/// dispatcher so that its pending actions go with it.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(TaskScheduler& tasks) : _tasks(tasks) {}
    ~MainThreadDispatcher() { _lifetime.Cancel(); }
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    /// Runs `action` in the update pass `frames` frames (at least one) after the frame the post
    /// belongs to; a post made between frames belongs to the next one.
    void Post(std::function<void()> action, int frames = 1);
    /// Runs `action` once `seconds` of unscaled time have passed (at the earliest in the next frame),
    /// so a paused game does not stop the outside world.
    void PostAfterSeconds(std::function<void()> action, float seconds);

private:
    TaskScheduler& _tasks;
    CancellationSource _lifetime;
};

} // namespace Engine::Services
