#include "engine/services/MainThreadDispatcher.h"

#include "engine/async/TaskScheduler.h"

#include <algorithm>

namespace Engine::Services {
namespace {

// Parameters are copied into the coroutine frame; a cancelled token destroys the frame (and the
// action with it) without running the action.
Task RunAfterFrames(TaskScheduler& tasks, int frames, std::function<void()> action, CancellationToken token) {
    co_await tasks.DelayFrames(frames, token);
    action();
}

Task RunAfterSeconds(TaskScheduler& tasks, float seconds, std::function<void()> action, CancellationToken token) {
    co_await tasks.DelayUnscaled(seconds, token);
    action();
}

} // namespace

void MainThreadDispatcher::Post(std::function<void()> action, int frames) {
    RunAfterFrames(_tasks, std::max(frames, 1), std::move(action), _lifetime.Token());
}

void MainThreadDispatcher::PostAfterSeconds(std::function<void()> action, float seconds) {
    // A wait of no time would run the action inside this call.
    if (!(seconds > 0.0f)) return Post(std::move(action));
    RunAfterSeconds(_tasks, seconds, std::move(action), _lifetime.Token());
}

} // namespace Engine::Services
