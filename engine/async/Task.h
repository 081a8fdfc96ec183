#pragma once
#include <concepts>
#include <coroutine>
#include <type_traits>

namespace Engine {

class WaitNode;
class TaskPromise;

/// Where a task stands. The three end states, and when the task's locals are destroyed:
/// - Completed: the body ran to its end. Locals were destroyed as the body left them.
/// - Cancelled: stopped at a wait without running the code after it, because the wait's token was
///   cancelled (at the scheduler's next pass, or at once if the token already was), because a task
///   it awaited was cancelled, or because its scheduler was destroyed. The coroutine frame is
///   destroyed at that moment, so its locals' destructors run then.
/// - Failed: an exception escaped the body (logged once at error level, with the task's origin), or a
///   task it awaited failed (that failure was already logged; it is not logged again). Locals were
///   destroyed by the unwinding.
/// In every case the frame is destroyed exactly once and clean-up runs exactly once.
enum class TaskStatus { Running, Completed, Cancelled, Failed };

/// Something suspended until a task ends: a task awaiting it directly, or a wait for several tasks.
class TaskWaiter {
public:
    /// The awaited task completed: answers the coroutine to run next (possibly a no-op one).
    virtual std::coroutine_handle<> OnTaskCompleted() = 0;
    /// The awaited task was cancelled or failed: the waiter ends its own task with the same status.
    virtual void OnTaskStopped(TaskStatus status) = 0;

protected:
    ~TaskWaiter() = default;
};

/// A frame-loop coroutine. Calling a function that returns Task runs its body at once, up to its first
/// wait; after that only a TaskScheduler's passes resume it, on the main thread. The Task may be
/// dropped (the coroutine goes on; whatever it waits on owns it) or awaited by another task.
/// Parameters are copied into the coroutine frame but a lambda's captures are not: give task lambdas
/// no captures and pass what they need as parameters. Build no lambda or braced temporary that owns
/// something (a shared_ptr, a string, a function) inside a co_await expression either: GCC 12
/// destroys such a temporary twice. Name it in a statement of its own first.
/// An empty (default or moved-from) Task reports Completed.
class Task {
public:
    using promise_type = TaskPromise;

    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    /// Lets go of the coroutine without stopping it.
    ~Task();

    TaskStatus Status() const;
    bool IsDone() const { return Status() != TaskStatus::Running; }

private:
    friend class TaskPromise;
    friend class TaskAwaiter;
    friend class AllWait;

    explicit Task(TaskPromise& promise);
    void Release();
    /// Makes `waiter` the one told when this running task ends (one waiter at a time).
    void SetWaiter(TaskWaiter& waiter);
    /// Forgets `waiter` if it is still the one registered.
    void ClearWaiter(const TaskWaiter& waiter);

    TaskPromise* _promise = nullptr;     // set while the coroutine exists
    TaskStatus _status = TaskStatus::Completed;  // the end state, once the coroutine is gone
};

/// What `co_await task` suspends on: resumes the awaiting task when `task` completes, and ends it
/// the same way when `task` is cancelled or fails. Awaiting a task that already ended acts at once.
class TaskAwaiter final : public TaskWaiter {
public:
    explicit TaskAwaiter(Task& task) : _task(task) {}
    TaskAwaiter(TaskAwaiter&&) = default;  // only before it is awaited, as for the scheduler's waits
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() { _task.ClearWaiter(*this); }

    bool await_ready() const { return _task.Status() == TaskStatus::Completed; }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting);
    void await_resume() const {}

private:
    std::coroutine_handle<> OnTaskCompleted() override { return _awaiting; }
    void OnTaskStopped(TaskStatus status) override;

    Task& _task;
    std::coroutine_handle<TaskPromise> _awaiting;
};

/// The coroutine state behind a Task: its status, its origin for error messages, the Task object
/// that observes it and the waiter to tell when it ends.
class TaskPromise {
public:
    /// Where a coroutine is written, for its error messages. The compilers' own builtins fill it
    /// (std::source_location is not offered to clang by every standard library yet).
    struct Origin {
        const char* file;
        int line;
        const char* function;
        static constexpr Origin Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                     const char* function = __builtin_FUNCTION()) {
            return {file, line, function};
        }
    };

    /// The compiler fills `origin` with the coroutine's own name and position.
    explicit TaskPromise(Origin origin = Origin::Here()) : _origin(origin) {}
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;
    /// Publishes the end state to the Task and stops the waiter unless the task completed.
    ~TaskPromise();

    Task get_return_object() { return Task(*this); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return FinalAwaiter{}; }
    void return_void() { _status = TaskStatus::Completed; }
    /// Logs the exception with the task's origin; the task ends as Failed.
    void unhandled_exception();

    /// Only the scheduler's waits and other tasks may be awaited: anything else would suspend the
    /// task where no pass of the frame loop could resume or destroy it.
    template <class Wait>
        requires std::derived_from<std::remove_cvref_t<Wait>, WaitNode>
    Wait&& await_transform(Wait&& wait) const noexcept {
        return static_cast<Wait&&>(wait);
    }
    TaskAwaiter await_transform(Task& task) const noexcept { return TaskAwaiter(task); }
    TaskAwaiter await_transform(Task&& task) const noexcept { return TaskAwaiter(task); }

    /// Ends a suspended task without running the rest of its body: its frame is destroyed now (so
    /// its locals are cleaned up now) and whoever awaits it is stopped with the same status.
    static void Stop(std::coroutine_handle<TaskPromise> task, TaskStatus status);

private:
    friend class Task;

    /// Destroys the finished frame and hands control to the waiter of a completed task.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise> task) const noexcept;
        void await_resume() const noexcept {}
    };

    Origin _origin;
    TaskStatus _status = TaskStatus::Running;
    Task* _task = nullptr;
    TaskWaiter* _waiter = nullptr;
};

} // namespace Engine
