#pragma once
#include "engine/async/WaitNode.h"

#include <concepts>
#include <exception>

namespace Engine {

/// Waits until a predicate holds. Checked once when awaited (continuing at once if it holds), then
/// polled once per frame at the update point. An exception from a poll is rethrown inside the task.
template <std::predicate Predicate>
class UntilWait final : public WaitNode {
public:
    UntilWait(TaskScheduler& scheduler, Predicate predicate, CancellationToken token)
        : WaitNode(scheduler, WaitPoint::Update, std::move(token)), _predicate(std::move(predicate)) {}

    bool await_ready() { return !IsCancelled() && _predicate(); }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting) { Suspend(awaiting); }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

private:
    bool Advance(float, float) override {
        try {
            return _predicate();
        } catch (...) {
            // The pass must go on; the task itself meets the exception when it resumes.
            _error = std::current_exception();
            return true;
        }
    }

    Predicate _predicate;
    std::exception_ptr _error;
};

} // namespace Engine
