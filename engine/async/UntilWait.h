#pragma once
#include "engine/async/WaitNode.h"

#include <concepts>
#include <exception>
#include <type_traits>

namespace Engine {

/// What a wait may poll: a predicate that owns nothing, so has nothing to destroy (it captures
/// `this`, handles, plain values or references). GCC 12 destroys a lambda built inside a co_await
/// expression twice, so a capture that owns something (a shared_ptr, a string, a function) would
/// be released twice and freed under the routine still using it. Capture the awaiting routine's
/// locals by reference instead: the wait lives in its frame, so they outlive every poll.
template <class Predicate>
concept PollablePredicate = std::predicate<Predicate> && std::is_trivially_destructible_v<Predicate>;

/// Waits until a predicate holds. Checked once when awaited (continuing at once if it holds), then
/// polled once per frame at the update point. An exception from a poll is rethrown inside the task.
template <PollablePredicate Predicate>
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
