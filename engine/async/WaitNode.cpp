/*
 * Ties a wait to its scheduler's list from the moment its task suspends until a pass or the wait's
 * own destructor takes it off.
 */
#include "engine/async/WaitNode.h"

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Assert.h"

namespace Engine {

WaitNode::WaitNode(WaitNode&& other) noexcept
    : _scheduler(other._scheduler), _point(other._point), _token(std::move(other._token)) {
    LANE_ASSERT(!other._linked, "a wait was moved after it was awaited");
}

WaitNode::~WaitNode() { Unlink(); }

void WaitNode::Suspend(std::coroutine_handle<TaskPromise> awaiting) {
    if (IsCancelled()) {
        TaskPromise::Stop(awaiting, TaskStatus::Cancelled);
        return;
    }
    _awaiting = awaiting;
    _scheduler->Link(*this);
}

std::coroutine_handle<TaskPromise> WaitNode::Unlink() {
    // A pass unlinks a wait before resuming its task, so the destructor's later call finds the
    // flag cleared.
    if (_linked) _scheduler->Unlink(*this);
    return _awaiting;
}

} // namespace Engine
