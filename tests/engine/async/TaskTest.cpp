/*
 * Checks what becomes of a Task when its coroutine throws, is awaited by another, or loses its
 * handle. Small coroutines fail or finish at a known frame, a FrameDriver runs the scheduler up to
 * it, and the tests then look at the status, the captured log and the cleanup counts. A coroutine
 * runs inside the caller's call up to its first real wait, so some tasks are already finished when
 * their handle arrives. The expected log text is built from the source line of the failing
 * coroutine, so the layout of those lines is part of the tests.
 */
#include "engine/async/Task.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "tests/engine/async/FrameDriver.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::CleanupCounter;
using Testing::FrameDriver;
using Testing::Probe;
using Testing::ProbedWait;

// Builds the whole expected log message. Since __FILE__ is expanded here, the failing coroutines
// have to be in this same source file. Each line constant below is __LINE__ - 1, so it must
// directly follow its coroutine, with no blank line or comment between the two.
std::string FailureLine(const std::string& function, int line, const std::string& what) {
    return "Task " + function + " (" + __FILE__ + ":" + std::to_string(line) + ") failed: " + what;
}

// Each failing task sits on one line, so the line the compiler reports for it is known here.
Task ThrowAtOnce() { throw std::runtime_error("no lane 7"); co_return; }
constexpr int kThrowAtOnceLine = __LINE__ - 1;
// The guard lives in the coroutine frame across the wait, so its count shows whether the exception
// unwound the frame's locals, and how often.
Task ThrowNextFrame(TaskScheduler& tasks, int& cleanups) { CleanupCounter guard{cleanups}; co_await tasks.NextFrame(); throw std::runtime_error("wave has no enemies"); }
constexpr int kThrowNextFrameLine = __LINE__ - 1;
Task ThrowNonStandard(TaskScheduler& tasks) { co_await tasks.NextFrame(); throw 42; }
constexpr int kThrowNonStandardLine = __LINE__ - 1;
// Takes the frame number by reference so that each poll reads the loop's current value: frames 0
// and 1 give false and the poll in frame 2 throws. The throw sits inside a conditional expression,
// which still has type bool.
Task WaitForBrokenPredicate(TaskScheduler& tasks, const int& frame) { co_await tasks.WaitUntil([&] { return frame == 2 ? throw std::logic_error("no such gate") : false; }); }
constexpr int kWaitForBrokenPredicateLine = __LINE__ - 1;

// Serves as a bystander: started after another task, it shows whether the pass reached the waits
// behind that one.
Task RecordNextFrame(TaskScheduler& tasks, const FrameDriver& loop, std::vector<int>& frames) {
    co_await tasks.NextFrame();
    frames.push_back(loop.frame);
}

// The co_return that is never reached is what makes ThrowAtOnce a coroutine. Without it the
// function would throw straight into the test instead of returning a failed task.
TEST(TaskFailure, AnExceptionBeforeTheFirstWaitIsLoggedAndTheCallerGoesOn) {
    LogCapture log;
    const Task task = ThrowAtOnce();
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, FailureLine("ThrowAtOnce",
                                                                               kThrowAtOnceLine, "no lane 7")}}));
}

// Both tasks are due in frame 1 and the failing one began first, so an exception escaping from its
// resumption would keep the recorder from running.
TEST(TaskFailure, AnExceptionAfterAResumeIsLoggedAndThePassGoesOn) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    int cleanups = 0;
    std::vector<int> frames;
    const Task failing = ThrowNextFrame(tasks, cleanups);
    RecordNextFrame(tasks, loop, frames);
    loop.Frames(3);
    EXPECT_EQ(failing.Status(), TaskStatus::Failed);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(frames, (std::vector<int>{1})) << "the task after the failing one was still resumed";
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Error, FailureLine("ThrowNextFrame",
                                                                  kThrowNextFrameLine, "wave has no enemies")}}));
}

// An int has no what(), so the log carries a fixed phrase in place of a message.
TEST(TaskFailure, AnExceptionOfAnyTypeIsLogged) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    const Task task = ThrowNonStandard(tasks);
    loop.Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Error, FailureLine("ThrowNonStandard",
                                                                  kThrowNonStandardLine,
                                                                  "an exception that is not a std::exception")}}));
}

// Two frames cover the polls in frames 0 and 1, and the task is still running. The third call
// drives frame 2, where the exception thrown by the predicate ends the task that waits on it.
TEST(TaskFailure, AnExceptionFromAPolledPredicateFailsTheWaitingTask) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    const Task task = WaitForBrokenPredicate(tasks, loop.frame);
    loop.Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    loop.Frame();
    EXPECT_EQ(task.Status(), TaskStatus::Failed);
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Error, FailureLine("WaitForBrokenPredicate",
                                                                  kWaitForBrokenPredicateLine, "no such gate")}}));
}

Task CatchBrokenPredicate(TaskScheduler& tasks, std::string& caught) {
    try {
        // The return type is spelled out because a body that only throws would be deduced as void,
        // which is no predicate result.
        co_await tasks.WaitUntil([]() -> bool { throw std::logic_error("no such gate"); });
    } catch (const std::logic_error& error) {
        caught = error.what();
    }
    // A co_await is not allowed inside a catch handler, so this wait comes after it. It also shows
    // that the task can still be suspended and resumed once it has caught the exception.
    co_await tasks.NextFrame();
}

TEST(TaskFailure, ATaskCanCatchWhatItsPredicateThrows) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    std::string caught;
    const Task task = CatchBrokenPredicate(tasks, caught);
    loop.Frames(2);
    EXPECT_EQ(caught, "no such gate");
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
    EXPECT_TRUE(log.Lines().empty());
}

// The first task awaits one that is still running and fails in frame 1; the second awaits one that
// failed before the await began. In both the exception comes out of the co_await, so the probe's
// frame stays at -1 while its cleanup runs once.
TEST(TaskFailure, ATaskAwaitingAFailedTaskFailsToo_LoggedOnce) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    int innerCleanups = 0;
    Probe awaiter, lateAwaiter;
    const Task outer = ProbedWait([&] { return ThrowNextFrame(tasks, innerCleanups); }, loop, awaiter);
    const Task late = ProbedWait([] { return ThrowAtOnce(); }, loop, lateAwaiter);
    loop.Frames(3);
    EXPECT_EQ(outer.Status(), TaskStatus::Failed);
    EXPECT_EQ(late.Status(), TaskStatus::Failed);
    EXPECT_EQ(awaiter.frame, -1);
    EXPECT_EQ(lateAwaiter.frame, -1);
    EXPECT_EQ(innerCleanups, 1);
    EXPECT_EQ(awaiter.cleanups, 1);
    EXPECT_EQ(lateAwaiter.cleanups, 1);
    EXPECT_EQ(log.Lines().size(), 2u) << "one line per failing task, none for the tasks awaiting them";
}

// With a count of zero or less it completes before the call returns, which yields an already
// finished task.
Task WaitFrames(TaskScheduler& tasks, int frames) { co_await tasks.DelayFrames(frames); }

// Stops after frame 2's update pass, without the end-of-frame pass, so the outer task can only
// have gone on within the pass that finished the inner one.
TEST(TaskAwait, TheAwaitingTaskGoesOnInThePassInWhichTheAwaitedOneCompletes) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe awaiter;
    const Task outer = ProbedWait([&] { return WaitFrames(tasks, 2); }, loop, awaiter);
    loop.Frames(2);
    loop.Update();
    EXPECT_EQ(awaiter.frame, 2);
    EXPECT_EQ(outer.Status(), TaskStatus::Completed);
    EXPECT_EQ(awaiter.cleanups, 1);
}

TEST(TaskAwait, AwaitingACompletedTaskGoesOnAtOnce) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe awaiter;
    const Task outer = ProbedWait([&] { return WaitFrames(tasks, 0); }, loop, awaiter);
    EXPECT_EQ(outer.Status(), TaskStatus::Completed);
    EXPECT_EQ(awaiter.frame, 0);
}

// Takes the handle by value, so it is stored in this coroutine's frame and lasts for as long as
// the await does.
Task AwaitStored(Task inner, const FrameDriver& loop, int& continuedIn) {
    co_await inner;
    continuedIn = loop.frame;
}

// The move leaves the first handle empty, and an empty handle reports Completed, so that status
// alone does not prove that a coroutine ran. The recorder's handle is destroyed at the end of its
// statement while the task is still waiting.
TEST(TaskAwait, ATaskHandleFollowsItsCoroutineThroughMovesAndMayBeDropped) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Task first = WaitFrames(tasks, 1);
    EXPECT_EQ(first.Status(), TaskStatus::Running);
    Task moved = std::move(first);
    EXPECT_EQ(first.Status(), TaskStatus::Completed) << "an empty handle";
    int continuedIn = -1;
    AwaitStored(std::move(moved), loop, continuedIn);
    std::vector<int> frames;
    RecordNextFrame(tasks, loop, frames);
    loop.Frames(2);
    EXPECT_EQ(continuedIn, 1);
    EXPECT_EQ(frames, (std::vector<int>{1})) << "the dropped task ran too";
}

// Takes a reference, unlike AwaitStored, so that two coroutines can await the same handle.
Task AwaitShared(Task& inner) { co_await inner; }

// The loop is never driven, so the inner task is still running and already has its first waiter
// when the second await is tried.
TEST(TaskDeathTest, ASecondWaiterOnARunningTaskStops) {
    TaskScheduler tasks;
    Task inner = WaitFrames(tasks, 1);
    AwaitShared(inner);
    EXPECT_PROGRAMMER_ERROR(AwaitShared(inner), "a running task was awaited by a second waiter");
}

} // namespace
} // namespace Engine
