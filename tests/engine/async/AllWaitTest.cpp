/*
 * Tests the scheduler's wait for a group of tasks: when the awaiting task goes on, and how a
 * cancelled member, a failed member or the wait's own token ends it. Tasks start running when they
 * are created, so a group's waits begin before the wait for all that takes the group over. Where
 * time has to pass, a test runs the passes by hand through a FrameDriver. Results are read from
 * the outer task's status and from its Probe, whose `frame` stays -1 unless the code after the
 * wait ran.
 */
#include "engine/async/AllWait.h"

#include "engine/async/CancellationSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "tests/engine/async/FrameDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

using Testing::FrameDriver;
using Testing::Probe;
using Testing::ProbedWait;

Task WaitFrames(TaskScheduler& tasks, int frames, CancellationToken token = {}) {
    co_await tasks.DelayFrames(frames, token);
}

Task FailAfterFrames(TaskScheduler& tasks, int frames) {
    co_await tasks.DelayFrames(frames);
    throw std::runtime_error("spawn point missing");
}

// Starts the tasks in list order, so their waits begin in that order too. A count of 0 yields a
// task that has completed before it is stored.
std::vector<Task> Group(TaskScheduler& tasks, std::initializer_list<int> frames) {
    std::vector<Task> group;
    for (const int count : frames) group.push_back(WaitFrames(tasks, count));
    return group;
}

TEST(AllWait, GoesOnInThePassInWhichTheLastTaskCompletes) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe awaiter;
    const Task outer = ProbedWait([&] { return tasks.WhenAll(Group(tasks, {1, 3, 2})); }, loop, awaiter);
    loop.Frames(3);
    // Frames 0 to 2 finish the one-frame and two-frame tasks; the three-frame one ends in this
    // update of frame 3. With no later pass run, the awaiting task must have gone on in the same
    // one.
    loop.Update();
    EXPECT_EQ(awaiter.frame, 3);
    EXPECT_EQ(outer.Status(), TaskStatus::Completed);
    EXPECT_EQ(tasks.WaitingCount(), 0u);
}

TEST(AllWait, GoesOnAtOnceWithNoTasksOrOnlyCompletedOnes) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe none, completed;
    ProbedWait([&] { return tasks.WhenAll({}); }, loop, none);
    ProbedWait([&] { return tasks.WhenAll(Group(tasks, {0, 0})); }, loop, completed);
    EXPECT_EQ(none.frame, 0);
    EXPECT_EQ(completed.frame, 0);
}

TEST(AllWait, ATaskThatAlreadyEndedBadlyEndsTheWaitAtOnce) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource cancelled;
    cancelled.Cancel();
    struct Case {
        const char* name;
        Task ended;
        TaskStatus expected;
    };
    // Both tasks end while the table is built: the first awaits with a cancelled token, the second
    // waits zero frames and throws.
    Case cases[] = {{"cancelled", WaitFrames(tasks, 1, cancelled.Token()), TaskStatus::Cancelled},
                    {"failed", FailAfterFrames(tasks, 0), TaskStatus::Failed}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two-frame task is still waiting and no pass is run, so the ended member alone has to
        // end the wait.
        std::vector<Task> group = Group(tasks, {2});
        group.push_back(std::move(c.ended));
        Probe awaiter;
        const Task outer = ProbedWait([&] { return tasks.WhenAll(std::move(group)); }, loop, awaiter);
        EXPECT_EQ(outer.Status(), c.expected);
        EXPECT_EQ(awaiter.cleanups, 1);
    }
}

TEST(AllWait, ACancelledTaskStopsTheAwaitingTaskAndTheOthersGoOn) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    std::vector<Task> group = Group(tasks, {3});
    group.push_back(WaitFrames(tasks, 5, source.Token()));
    Probe awaiter;
    const Task outer = ProbedWait([&] { return tasks.WhenAll(std::move(group)); }, loop, awaiter);
    loop.Frame();
    source.Cancel();
    // A physics-step pass is enough to act on the cancel, though the group waits for frames.
    loop.Step();
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(awaiter.cleanups, 1);
    EXPECT_EQ(tasks.WaitingCount(), 1u) << "the three-frame task is still waiting";
    loop.Update();
    loop.EndFrame();
    // Frame 1 has just been finished; these are frames 2 to 4, and the three-frame task completes
    // in frame 3.
    loop.Frames(3);
    EXPECT_EQ(tasks.WaitingCount(), 0u);
    EXPECT_EQ(awaiter.frame, -1);
}

TEST(AllWait, AFailedTaskFailsTheAwaitingTask_LoggedOnce) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    std::vector<Task> group = Group(tasks, {4});
    group.push_back(FailAfterFrames(tasks, 1));
    Probe awaiter;
    const Task outer = ProbedWait([&] { return tasks.WhenAll(std::move(group)); }, loop, awaiter);
    loop.Frames(2);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_EQ(awaiter.cleanups, 1);
    // The error passes through two tasks, the one that threw and the one awaiting the group, yet
    // it is logged once, under the name of the task that threw.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FailAfterFrames"));
}

TEST(AllWait, CancellingItsTokenStopsTheAwaitingTaskButNotTheGroup) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe awaiter;
    // The token goes to the wait for all; the group's tasks are made without one, so the cancel
    // cannot reach them.
    const Task outer = ProbedWait([&] { return tasks.WhenAll(Group(tasks, {2, 2}), source.Token()); }, loop, awaiter);
    loop.Frame();
    source.Cancel();
    loop.Step();
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(awaiter.cleanups, 1);
    EXPECT_EQ(tasks.WaitingCount(), 2u);
    loop.Update();
    loop.EndFrame();
    loop.Frame();
    EXPECT_EQ(tasks.WaitingCount(), 0u) << "the group's tasks completed on their own";
    EXPECT_EQ(awaiter.frame, -1);
}

TEST(AllWait, ALastTaskCompletingInThePassAfterTheCancelDoesNotResumeIt) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe awaiter;
    // The group's waits began first, so the pass reaches them before the cancelled wait for all.
    const Task outer = ProbedWait([&] { return tasks.WhenAll(Group(tasks, {1}), source.Token()); }, loop, awaiter);
    loop.Frame();
    loop.Step();
    // Cancelled between the step and the update of frame 1, so the pass that completes the
    // one-frame task is also the first to see the cancel.
    source.Cancel();
    loop.Update();
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(awaiter.frame, -1);
    EXPECT_EQ(awaiter.cleanups, 1);
}

} // namespace
} // namespace Engine
