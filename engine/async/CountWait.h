#pragma once
#include "engine/async/WaitNode.h"

namespace Engine {

/// Waits a number of passes of one frame point: physics steps, frames, or one end of frame.
/// A count of zero or less continues at once.
class CountWait final : public WaitNode {
public:
    CountWait(TaskScheduler& scheduler, WaitPoint point, int count, CancellationToken token)
        : WaitNode(scheduler, point, std::move(token)), _remaining(count) {}

    bool await_ready() const { return !IsCancelled() && _remaining <= 0; }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting) { Suspend(awaiting); }
    void await_resume() const {}

private:
    bool Advance(float, float) override { return --_remaining <= 0; }

    int _remaining;
};

} // namespace Engine
