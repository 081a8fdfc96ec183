/*
 * Keeps a Task and its coroutine's promise pointing at each other, and carries a task's end to its
 * waiter. Whichever side moves or goes first repairs the other's pointer, so a Task can outlive
 * its coroutine and still report the end state. A completed task hands control to its waiter at
 * the final suspend; a cancelled or failed one stops it from the promise's destructor, which
 * repeats up the chain of awaiting tasks.
 */
#include "engine/async/Task.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace Engine {

Task::Task(TaskPromise& promise) : _promise(&promise) { promise._task = this; }

Task::Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)), _status(other._status) {
    if (_promise) _promise->_task = this;
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        Release();
        _promise = std::exchange(other._promise, nullptr);
        _status = other._status;
        if (_promise) _promise->_task = this;
    }
    return *this;
}

Task::~Task() { Release(); }

void Task::Release() {
    if (_promise) _promise->_task = nullptr;
    _promise = nullptr;
}

TaskStatus Task::Status() const { return _promise ? _promise->_status : _status; }

void Task::SetWaiter(TaskWaiter& waiter) {
    LANE_ASSERT(_promise && !_promise->_waiter, "a running task was awaited by a second waiter; a task has one waiter at a time");
    _promise->_waiter = &waiter;
}

void Task::ClearWaiter(const TaskWaiter& waiter) {
    if (_promise && _promise->_waiter == &waiter) _promise->_waiter = nullptr;
}

void TaskAwaiter::await_suspend(std::coroutine_handle<TaskPromise> awaiting) {
    if (_task.IsDone()) {
        // Completed tasks never get here, as await_ready let them through, so the status is
        // Cancelled or Failed. Stop destroys the frame this awaiter lives in, so no member may be
        // touched afterwards.
        TaskPromise::Stop(awaiting, _task.Status());
        return;
    }
    _awaiting = awaiting;
    _task.SetWaiter(*this);
}

void TaskAwaiter::OnTaskStopped(TaskStatus status) { TaskPromise::Stop(_awaiting, status); }

TaskPromise::~TaskPromise() {
    if (_task) {
        // The Task is detached before the waiter is told: stopping the waiter destroys its frame,
        // and the awaiter and Task in it must no longer reach this promise.
        _task->_promise = nullptr;
        _task->_status = _status;
    }
    if (TaskWaiter* waiter = std::exchange(_waiter, nullptr)) waiter->OnTaskStopped(_status);
}

void TaskPromise::unhandled_exception() {
    _status = TaskStatus::Failed;
    std::string what;
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "an exception that is not a std::exception";
    }
    Log::Error("Task " + std::string(_origin.function) + " (" + _origin.file + ":" + std::to_string(_origin.line) +
               ") failed: " + what);
}

void TaskPromise::Stop(std::coroutine_handle<TaskPromise> task, TaskStatus status) {
    // Set before destroy(), because the promise's destructor passes this status on.
    task.promise()._status = status;
    task.destroy();
}

std::coroutine_handle<> TaskPromise::FinalAwaiter::await_suspend(std::coroutine_handle<TaskPromise> task) const noexcept {
    TaskPromise& promise = task.promise();
    // A failed task keeps its waiter: the destructor stops it, as for a cancelled task.
    TaskWaiter* waiter = promise._status == TaskStatus::Completed ? std::exchange(promise._waiter, nullptr) : nullptr;
    // The waiter was taken out beforehand because this ends the promise. It also publishes
    // Completed to the Task before the waiter runs.
    task.destroy();
    return waiter ? waiter->OnTaskCompleted() : std::noop_coroutine();
}

} // namespace Engine
