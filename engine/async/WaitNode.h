#pragma once
#include "engine/async/CancellationToken.h"

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

class TaskPromise;
class TaskScheduler;

/// The point of the frame whose pass resumes a wait.
enum class WaitPoint {
    FixedStep,   // ResumeFixedStep
    Update,      // ResumeUpdate
    EndOfFrame,  // ResumeEndOfFrame
    Tasks,       // never a pass: the awaited tasks resume it
};

/// What every scheduler wait shares: its place in the scheduler's list, the task suspended on it
/// and the token that may stop that task. A wait lives inside the awaiting coroutine's frame, so
/// destroying the frame takes it off the list. It may be moved only before it is awaited (the
/// compiler moves a co_await operand into the frame); once on the list, the list points at it.
class WaitNode {
public:
    WaitNode(WaitNode&& other) noexcept;
    WaitNode& operator=(WaitNode&&) = delete;

protected:
    WaitNode(TaskScheduler& scheduler, WaitPoint point, CancellationToken token)
        : _scheduler(&scheduler), _point(point), _token(std::move(token)) {}
    ~WaitNode();

    bool IsCancelled() const { return _token.IsCancellationRequested(); }
    /// Puts `awaiting` on the scheduler's list, or stops it at once if the token is cancelled.
    void Suspend(std::coroutine_handle<TaskPromise> awaiting);
    /// Takes this wait off the list (if it is on it) and answers the task it held.
    std::coroutine_handle<TaskPromise> Unlink();

    /// Counts one pass of this wait's point, with that frame's deltas; answers whether the wait is over.
    virtual bool Advance(float scaledDelta, float unscaledDelta) = 0;

private:
    friend class TaskScheduler;

    TaskScheduler* _scheduler;
    WaitPoint _point;
    CancellationToken _token;
    std::coroutine_handle<TaskPromise> _awaiting;
    WaitNode* _prev = nullptr;
    WaitNode* _next = nullptr;
    bool _linked = false;
    std::uint64_t _beganPass = 0;
    std::uint64_t _beganFrame = 0;
};

} // namespace Engine
