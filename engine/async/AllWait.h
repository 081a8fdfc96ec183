#pragma once
#include "engine/async/Task.h"
#include "engine/async/WaitNode.h"

#include <cstddef>
#include <vector>

namespace Engine {

/// Waits until every one of several tasks has completed, and resumes the awaiting task inside the
/// pass in which the last of them completes. If one of them is cancelled or fails, the awaiting task
/// ends the same way at once; the others go on by themselves. With no tasks, or all of them already
/// completed, it continues at once.
class AllWait final : public WaitNode, public TaskWaiter {
public:
    AllWait(TaskScheduler& scheduler, std::vector<Task> tasks, CancellationToken token)
        : WaitNode(scheduler, WaitPoint::Tasks, std::move(token)), _tasks(std::move(tasks)) {}
    AllWait(AllWait&&) = default;
    ~AllWait();

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting);
    void await_resume() const {}

private:
    bool Advance(float, float) override { return false; }
    std::coroutine_handle<> OnTaskCompleted() override;
    void OnTaskStopped(TaskStatus status) override;

    std::vector<Task> _tasks;
    std::size_t _pending = 0;
};

} // namespace Engine
