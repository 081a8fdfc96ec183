/*
 * Checks how cancelling a source ends the tasks that wait with its token. Each test starts a
 * probed task, which runs at once up to its first real wait, then moves the scheduler on by hand
 * through the frame driver and cancels at a chosen point between passes. The probe tells the
 * outcomes apart: one clean-up with frame -1 means the task was stopped at its wait, one clean-up
 * with a frame number means it ran to its end.
 */
#include "engine/async/CancellationSource.h"
#include "engine/async/TaskScheduler.h"

#include "tests/engine/async/FrameDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Engine {
namespace {

using Testing::FrameDriver;
using Testing::Probe;
using Testing::ProbedWait;

// A delay of 100 is far beyond the few frames of 0.02 run here, and it takes no token, so nothing
// in these tests ends it by itself.
Task WaitLong(TaskScheduler& tasks) { co_await tasks.Delay(100.0f); }

/// One awaitable of the scheduler, probed while awaited with token `k`. `waits`: whether it waits at
/// all when the token is not cancelled.
struct WaitKind {
    const char* name;
    bool waits;
    // A plain function pointer is enough because the table's outer lambdas capture nothing. The
    // inner ones hold the scheduler by reference, so it must outlive the wait, and the token by
    // value.
    Task (*start)(TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p);
};

// The entries marked false finish without suspending when the token is live. They are listed
// because a cancelled token must stop even those, instead of letting the task run on.
const WaitKind kWaitKinds[] = {
    {"Delay", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.Delay(1.0f, k); }, l, p);
     }},
    {"DelayUnscaled", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.DelayUnscaled(1.0f, k); }, l, p);
     }},
    {"DelayFrames", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.DelayFrames(2, k); }, l, p);
     }},
    {"NextFrame", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.NextFrame(k); }, l, p);
     }},
    {"DelayPhysicsSteps", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.DelayPhysicsSteps(2, k); }, l, p);
     }},
    {"WaitUntil", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.WaitUntil([] { return false; }, k); }, l, p);
     }},
    {"WhenAll", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait(
             [&t, k] {
                 std::vector<Task> group;
                 // The member ignores `k`, so when the group stops early it is the token given to
                 // WhenAll that did it.
                 group.push_back(WaitLong(t));
                 return t.WhenAll(std::move(group), k);
             },
             l, p);
     }},
    {"EndOfFrame", true, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.EndOfFrame(k); }, l, p);
     }},
    {"Delay(0)", false, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.Delay(0.0f, k); }, l, p);
     }},
    {"DelayFrames(0)", false, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.DelayFrames(0, k); }, l, p);
     }},
    {"WaitUntil(holds)", false, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.WaitUntil([] { return true; }, k); }, l, p);
     }},
    {"WhenAll(none)", false, [](TaskScheduler& t, CancellationToken k, const FrameDriver& l, Probe& p) {
         return ProbedWait([&t, k] { return t.WhenAll({}, k); }, l, p);
     }},
};

// No pass is run: the task is already cancelled and cleaned up when the call that started it
// returns.
TEST(TaskCancellation, AwaitingWithACancelledTokenStopsAtOnce) {
    for (const WaitKind& kind : kWaitKinds) {
        SCOPED_TRACE(kind.name);
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        CancellationSource source;
        source.Cancel();
        Probe probe;
        const Task task = kind.start(tasks, source.Token(), loop, probe);
        EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
        EXPECT_EQ(probe.cleanups, 1);
        EXPECT_EQ(probe.frame, -1);
    }
}

TEST(TaskCancellation, CancellingDuringAWaitStopsTheTaskAtTheNextPassOfAnyKind) {
    for (const WaitKind& kind : kWaitKinds) {
        // Waits that finish at once would be completed before the source is cancelled.
        if (!kind.waits) continue;
        SCOPED_TRACE(kind.name);
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        CancellationSource source;
        Probe probe;
        const Task task = kind.start(tasks, source.Token(), loop, probe);
        // One step gets the wait under way without finishing any kind: even DelayPhysicsSteps
        // needs two.
        loop.Step();
        source.Cancel();
        EXPECT_EQ(task.Status(), TaskStatus::Running) << "cancelling only marks the token";
        EXPECT_EQ(probe.cleanups, 0);
        // The update pass stops every kind, also those that are normally resumed by a physics step
        // or at the end of the frame.
        loop.Update();
        EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
        EXPECT_EQ(probe.cleanups, 1);
        // Later passes must neither resume the stopped task nor clean it up a second time.
        loop.EndFrame();
        loop.Frames(3);
        EXPECT_EQ(probe.cleanups, 1);
        EXPECT_EQ(probe.frame, -1);
    }
}

TEST(TaskCancellation, AWaitCancelledJustBeforeThePassThatWouldResumeItIsStoppedInstead) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe probe;
    const Task task = ProbedWait([&] { return tasks.NextFrame(source.Token()); }, loop, probe);
    // The wait starts in frame 0, so this whole frame leaves it pending and the update of frame 1
    // is the one that would resume it. Cancelling right before that update must win.
    loop.Frame();
    loop.Step();
    source.Cancel();
    loop.Update();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(probe.frame, -1);
    EXPECT_EQ(probe.cleanups, 1);
}

// Takes no token itself, so cancelling the source cannot stop this task.
Task WaitThenCancel(TaskScheduler& tasks, CancellationSource& source) {
    co_await tasks.NextFrame();
    source.Cancel();
}

TEST(TaskCancellation, ATaskResumedInAPassCanCancelOneLaterInThatPass) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe probe;
    // Started first, so it is resumed first. Both waits fall due in the same update, and the
    // victim's token is cancelled before its turn comes. Swapping these two starts would let the
    // victim complete.
    WaitThenCancel(tasks, source);
    const Task victim = ProbedWait([&] { return tasks.NextFrame(source.Token()); }, loop, probe);
    loop.Frame();
    loop.Update();
    EXPECT_EQ(victim.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(probe.frame, -1);
    EXPECT_EQ(probe.cleanups, 1);
    // One task finished and the other was stopped, so no wait may remain behind.
    EXPECT_EQ(tasks.WaitingCount(), 0u);
}

TEST(TaskCancellation, CancellingAfterTheTaskCompletedChangesNothing) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe probe;
    const Task task = ProbedWait([&] { return tasks.NextFrame(source.Token()); }, loop, probe);
    // The wait ends in the second frame; the single clean-up counted below is the task's normal
    // end.
    loop.Frames(2);
    source.Cancel();
    loop.Frames(2);
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
    EXPECT_NE(probe.frame, -1);
    EXPECT_EQ(probe.cleanups, 1);
}

// Only the inner wait holds the token. The outer task has none, and is stopped because what it
// awaits can no longer complete.
TEST(TaskCancellation, ATaskAwaitingACancelledTaskIsStoppedWithIt) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    Probe innerProbe, outerProbe;
    const auto inner = [&] { return ProbedWait([&] { return tasks.Delay(1.0f, source.Token()); }, loop, innerProbe); };
    const Task outer = ProbedWait(inner, loop, outerProbe);
    loop.Frame();
    source.Cancel();
    // The physics step alone notices the cancelled token, although a delay is counted down in the
    // update.
    loop.Step();
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(innerProbe.cleanups, 1);
    EXPECT_EQ(outerProbe.cleanups, 1);
    EXPECT_EQ(outerProbe.frame, -1);
}

TEST(TaskCancellation, AwaitingAnAlreadyCancelledTaskStopsAtOnce) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    CancellationSource source;
    source.Cancel();
    Probe innerProbe, outerProbe;
    // The inner task is cancelled while being started, so the outer one awaits a task that has
    // already ended and must stop without any pass.
    const auto inner = [&] { return ProbedWait([&] { return tasks.NextFrame(source.Token()); }, loop, innerProbe); };
    const Task outer = ProbedWait(inner, loop, outerProbe);
    EXPECT_EQ(outer.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(outerProbe.cleanups, 1);
    EXPECT_EQ(outerProbe.frame, -1);
}

TEST(TaskCancellation, TokensOutliveTheirSourceAndKeepItsState) {
    // A token made without a source has nothing that could cancel it.
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());

    std::optional<CancellationSource> cancelled(std::in_place);
    const CancellationToken before = cancelled->Token();
    cancelled->Cancel();
    // Cancelling twice is the same as cancelling once.
    cancelled->Cancel();
    const CancellationToken after = cancelled->Token();
    // Both tokens are read after the source is gone, so the state has to live as long as its
    // tokens.
    cancelled.reset();
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_TRUE(after.IsCancellationRequested());

    CancellationSource replaced;
    const CancellationToken old = replaced.Token();
    // The assignment gives `replaced` a new state, while `old` stays tied to the former one, which
    // nobody cancelled.
    replaced = CancellationSource();
    replaced.Cancel();
    EXPECT_FALSE(old.IsCancellationRequested()) << "replacing a source does not cancel the old one";
    EXPECT_TRUE(replaced.Token().IsCancellationRequested());
}

TEST(TaskCancellation, DroppingASourceLeavesItsWaitsRunning) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe probe;
    std::optional<CancellationSource> source(std::in_place);
    // The lambda runs before ProbedWait returns, so the token is taken while `source` still holds
    // a value.
    const Task task = ProbedWait([&] { return tasks.DelayFrames(2, source->Token()); }, loop, probe);
    source.reset();
    loop.Frames(3);
    EXPECT_EQ(task.Status(), TaskStatus::Completed);
    EXPECT_NE(probe.frame, -1);
}

} // namespace
} // namespace Engine
