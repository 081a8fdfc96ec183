/*
 * Counts down the unfinished tasks and then resumes the awaiting coroutine, or stops it with the
 * status of a task that ended without completing.
 */
#include "engine/async/AllWait.h"

#include <algorithm>

namespace Engine {

// The tasks may run on after this wait is gone, so none may keep a pointer to it.
AllWait::~AllWait() {
    for (Task& task : _tasks) task.ClearWaiter(*this);
}

bool AllWait::await_ready() const {
    return !IsCancelled() &&
           std::ranges::all_of(_tasks, [](const Task& task) { return task.Status() == TaskStatus::Completed; });
}

void AllWait::await_suspend(std::coroutine_handle<TaskPromise> awaiting) {
    for (const Task& task : _tasks) {
        if (task.IsDone() && task.Status() != TaskStatus::Completed) {
            // Stop destroys the awaiting coroutine's frame, so the loop must not go on.
            TaskPromise::Stop(awaiting, task.Status());
            return;
        }
    }
    for (Task& task : _tasks) {
        if (task.IsDone()) continue;
        task.SetWaiter(*this);
        ++_pending;
    }
    Suspend(awaiting);
}

std::coroutine_handle<> AllWait::OnTaskCompleted() {
    // With three tasks, one already done, _pending starts at 2: the first completion leaves 1 and
    // resumes nothing.
    if (--_pending > 0) return std::noop_coroutine();
    const std::coroutine_handle<TaskPromise> awaiting = Unlink();
    // The last task may complete in a pass before this wait's cancellation was seen; it must not resume.
    if (IsCancelled()) {
        TaskPromise::Stop(awaiting, TaskStatus::Cancelled);
        return std::noop_coroutine();
    }
    return awaiting;
}

void AllWait::OnTaskStopped(TaskStatus status) { TaskPromise::Stop(Unlink(), status); }

} // namespace Engine
