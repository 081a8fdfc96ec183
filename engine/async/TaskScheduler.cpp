#include "engine/async/TaskScheduler.h"

#include "engine/core/Assert.h"

namespace Engine {

TaskScheduler::~TaskScheduler() {
    LANE_ASSERT(!_inPass, "a task scheduler was destroyed from inside its own pass");
    // Stopping a task may stop others (its awaiters) and so take further waits off the list.
    while (_head) TaskPromise::Stop(_head->Unlink(), TaskStatus::Cancelled);
}

void TaskScheduler::ResumeFixedStep() { RunPass(WaitPoint::FixedStep, 0.0f, 0.0f); }

void TaskScheduler::ResumeUpdate(float scaledDelta, float unscaledDelta) {
    // `x > 0` is false for NaN too.
    RunPass(WaitPoint::Update, scaledDelta > 0.0f ? scaledDelta : 0.0f, unscaledDelta > 0.0f ? unscaledDelta : 0.0f);
}

void TaskScheduler::ResumeEndOfFrame() {
    RunPass(WaitPoint::EndOfFrame, 0.0f, 0.0f);
    ++_frame;
}

void TaskScheduler::Link(WaitNode& wait) {
    wait._prev = _tail;
    wait._next = nullptr;
    (_tail ? _tail->_next : _head) = &wait;
    _tail = &wait;
    wait._linked = true;
    wait._beganPass = _pass;
    wait._beganFrame = _frame;
    ++_count;
}

void TaskScheduler::Unlink(WaitNode& wait) {
    if (_cursor == &wait) _cursor = wait._next;
    (wait._prev ? wait._prev->_next : _head) = wait._next;
    (wait._next ? wait._next->_prev : _tail) = wait._prev;
    wait._prev = wait._next = nullptr;
    wait._linked = false;
    --_count;
}

void TaskScheduler::RunPass(WaitPoint point, float scaledDelta, float unscaledDelta) {
    LANE_ASSERT(!_inPass, "a task scheduler was resumed from inside its own pass, so its tasks would resume twice");
    _inPass = true;
    const std::uint64_t pass = ++_pass;
    // Resuming or stopping a task can end any other wait, so the next one is read from `_cursor`,
    // which Unlink moves on when it removes the wait it points at.
    for (WaitNode* wait = _head; wait; wait = _cursor) {
        // The list is in the order waits began: from here on they all began during this pass.
        if (wait->_beganPass == pass) break;
        _cursor = wait->_next;
        if (wait->IsCancelled()) {
            TaskPromise::Stop(wait->Unlink(), TaskStatus::Cancelled);
            continue;
        }
        if (wait->_point != point) continue;
        // An update wait counts from the frame after the one it began in.
        if (point == WaitPoint::Update && wait->_beganFrame == _frame) continue;
        if (wait->Advance(scaledDelta, unscaledDelta)) wait->Unlink().resume();
    }
    _cursor = nullptr;
    _inPass = false;
}

} // namespace Engine
