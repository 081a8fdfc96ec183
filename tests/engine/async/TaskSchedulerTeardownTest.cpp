/*
 * Checks what becomes of suspended tasks when their scheduler is destroyed: each is cleaned up
 * exactly once, is marked cancelled and never runs the code after its wait. The cases cover each
 * kind of wait, nested and grouped tasks, tasks started by the clean-up itself and a second
 * scheduler beside the first. Destroying a scheduler from within its own pass is a programmer
 * error that ends the process.
 */
#include "engine/async/TaskScheduler.h"

#include "engine/async/CancellationSource.h"
#include "tests/engine/async/FrameDriver.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {

using Testing::CleanupCounter;
using Testing::FrameDriver;
using Testing::Probe;
using Testing::ProbedWait;

Task WaitLong(TaskScheduler& tasks, int& cleanups) {
    CleanupCounter guard{cleanups};
    co_await tasks.Delay(100.0f);
}

TEST(TaskSchedulerTeardown, DestroyingTheSchedulerCleansUpEverySuspendedTaskOnce) {
    // Held by pointer so that the test picks the moment of destruction while the probes and task
    // handles live on.
    auto tasks = std::make_unique<TaskScheduler>();
    FrameDriver loop{*tasks};
    TaskScheduler& t = *tasks;
    CancellationSource source;
    Probe probes[10];
    int groupCleanups[2] = {};
    std::vector<Task> kept;
    kept.push_back(ProbedWait([&] { return t.Delay(5.0f, source.Token()); }, loop, probes[0]));
    kept.push_back(ProbedWait([&] { return t.DelayUnscaled(5.0f); }, loop, probes[1]));
    kept.push_back(ProbedWait([&] { return t.DelayFrames(50); }, loop, probes[2]));
    kept.push_back(ProbedWait([&] { return t.DelayPhysicsSteps(50); }, loop, probes[3]));
    kept.push_back(ProbedWait([&] { return t.WaitUntil([] { return false; }); }, loop, probes[4]));
    kept.push_back(ProbedWait([&] { return t.EndOfFrame(); }, loop, probes[5]));
    // A task awaiting a task, two deep.
    kept.push_back(ProbedWait(
        [&] { return ProbedWait([&] { return t.NextFrame(); }, loop, probes[7]); }, loop, probes[6]));
    // A wait for all, over tasks of the same scheduler.
    kept.push_back(ProbedWait(
        [&] {
            std::vector<Task> group;
            for (int& cleanups : groupCleanups) group.push_back(WaitLong(t, cleanups));
            return t.WhenAll(std::move(group));
        },
        loop, probes[8]));
    // Dropped at once: owned by its wait alone.
    ProbedWait([&] { return t.DelayFrames(50); }, loop, probes[9]);
    loop.Step();

    tasks.reset();
    for (const Probe& probe : probes) {
        EXPECT_EQ(probe.cleanups, 1);
        EXPECT_EQ(probe.frame, -1);
    }
    EXPECT_EQ(groupCleanups[0], 1);
    EXPECT_EQ(groupCleanups[1], 1);
    // The handles outlive the scheduler and must still be able to report a status.
    for (const Task& task : kept) EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    source.Cancel();  // a token of a wait that is gone: nothing left to touch
}

/// Starts a task on `tasks` when destroyed, as a component's clean-up might.
struct StartsTaskOnCleanup {
    // The scheduler is used from the destructor, while it is itself being torn down, so it must
    // still accept a new task at that point.
    TaskScheduler& tasks;
    int& cleanups;
    ~StartsTaskOnCleanup() { WaitLong(tasks, cleanups); }
};

Task WaitWithCleanupThatStartsATask(TaskScheduler& tasks, int& cleanups) {
    StartsTaskOnCleanup guard{tasks, cleanups};
    co_await tasks.NextFrame();
}

TEST(TaskSchedulerTeardown, TasksStartedByCleanUpDuringTeardownAreCleanedUpToo) {
    int cleanups = 0;
    {
        TaskScheduler tasks;
        WaitWithCleanupThatStartsATask(tasks, cleanups);
    }
    // Only the task started by the clean-up counts here, so 1 means that it too was destroyed,
    // after the task that started it.
    EXPECT_EQ(cleanups, 1);
}

TEST(TaskSchedulerTeardown, DestroyingOneSchedulerLeavesAnotherScenesTasksAlone) {
    TaskScheduler menu;
    FrameDriver menuLoop{menu};
    Probe onMenu, onLevel;
    ProbedWait([&] { return menu.DelayFrames(2); }, menuLoop, onMenu);
    {
        TaskScheduler level;
        FrameDriver levelLoop{level};
        ProbedWait([&] { return level.DelayFrames(2); }, levelLoop, onLevel);
        // Only the menu's loop moves; the level's task ends because its scheduler goes out of
        // scope, not because its wait is over.
        menuLoop.Frame();
    }
    EXPECT_EQ(onLevel.cleanups, 1);
    EXPECT_EQ(onMenu.cleanups, 0);
    EXPECT_EQ(menu.WaitingCount(), 1u);
    menuLoop.Frames(2);
    // The wait of two frames began in frame 0. One frame ran beside the level and two more follow,
    // so it resumes in frame 2.
    EXPECT_EQ(onMenu.frame, 2);
}

Task DestroyOwnSchedulerNextFrame(std::unique_ptr<TaskScheduler>& tasks) {
    co_await tasks->NextFrame();
    tasks.reset();
}

TEST(TaskSchedulerDeathTest, DestroyingASchedulerFromInsideItsOwnPassStops) {
    auto tasks = std::make_unique<TaskScheduler>();
    DestroyOwnSchedulerNextFrame(tasks);
    // The reference is taken beforehand because the task empties the pointer during the call
    // below.
    TaskScheduler& scheduler = *tasks;
    // Ends the frame in which the task began to wait, so that the next update is the pass that
    // resumes it.
    scheduler.ResumeEndOfFrame();
    EXPECT_PROGRAMMER_ERROR(scheduler.ResumeUpdate(0.02f, 0.02f), "a task scheduler was destroyed from inside its own pass");
}

} // namespace
} // namespace Engine
