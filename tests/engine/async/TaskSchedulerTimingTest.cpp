/*
 * Pins down in which physics step, frame or pass a TaskScheduler wait resumes. A test starts
 * coroutines on a scheduler, drives it by hand through a FrameDriver, and compares the step or
 * frame noted on resumption with a number worked out beforehand. A frame is driven as its step
 * passes, then the update pass, then the end-of-frame pass; frames count from 0, and a probe still
 * at -1 has not resumed. Started tasks run on without their handles, so the tests drop these, and
 * whatever a coroutine uses by reference has to outlive its last resumption.
 */
#include "engine/async/TaskScheduler.h"

#include "engine/core/Log.h"
#include "tests/engine/async/FrameDriver.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::FrameDriver;
using Testing::Probe;
using Testing::ProbedWait;

// Take {3, 2, false, 9}: two frames run steps 1 to 4, the third runs 5 and 6, then the wait begins
// and counts 7, 8 and 9. Begun before the third frame's steps instead, it counts 5, 6 and 7. A
// count of zero or less does not wait, so it notes the step already reached, 3 at one step per
// frame.
TEST(TaskSchedulerTiming, PhysicsStepDelaysCountTheStepPassesAfterTheWaitBegan) {
    struct Case {
        int steps;
        int stepsPerFrame;
        bool beganInFixedUpdate;  // else in the Update hooks, after the frame's steps
        int expectedStep;
    };
    // Two frames run first, then the wait begins during the third.
    const Case cases[] = {
        {1, 1, false, 4}, {3, 1, false, 6}, {3, 2, false, 9}, {1, 1, true, 3}, {3, 1, true, 5},
        {3, 2, true, 7},  {0, 1, false, 3}, {-2, 1, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.steps) + ", " + std::to_string(c.stepsPerFrame) + " per frame, " +
                     (c.beganInFixedUpdate ? "begun in FixedUpdate" : "begun in Update"));
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        loop.Frames(2, c.stepsPerFrame);
        Probe resumed;
        // Kept in a lambda so that the same wait can start on either side of the third frame's
        // steps while the rest of the loop stays identical.
        const auto begin = [&] { ProbedWait([&] { return tasks.DelayPhysicsSteps(c.steps); }, loop, resumed); };
        if (c.beganInFixedUpdate) begin();
        for (int i = 0; i < c.stepsPerFrame; ++i) loop.Step();
        if (!c.beganInFixedUpdate) begin();
        loop.Update();
        loop.EndFrame();
        // Four frames are enough for the slowest case, three steps at one per frame, which needs
        // three of them.
        loop.Frames(4, c.stepsPerFrame);
        EXPECT_EQ(resumed.step, c.expectedStep);
    }
}

// Notes the step of each resumption. The next wait begins while the scheduler is still inside the
// pass that resumed this one, which is the situation the test below needs.
Task SpawnEvery(TaskScheduler& tasks, const FrameDriver& loop, int steps, int count, std::vector<int>& spawnSteps) {
    for (int i = 0; i < count; ++i) {
        co_await tasks.DelayPhysicsSteps(steps);
        spawnSteps.push_back(loop.steps);
    }
}

// If the pass in progress counted towards a new wait, intervals after the first would come out one
// step short: 3, 5, 7 instead of 3, 6, 9. The expected steps are the same for 1, 2 and 3 steps per
// frame because the count follows steps, not frames.
TEST(TaskSchedulerTiming, AWaitBegunInsideAStepPassCountsFromTheNextStep) {
    for (const int stepsPerFrame : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(stepsPerFrame) + " steps per frame");
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        // Two spawners, so that each one's next wait lands behind the other's in the same pass.
        std::vector<int> everyThird, everySecond;
        SpawnEvery(tasks, loop, 3, 3, everyThird);
        SpawnEvery(tasks, loop, 2, 3, everySecond);
        // Ten frames give at least ten steps, enough for the last spawn at step 9. At step 6 both
        // spawners resume in one pass.
        loop.Frames(10, stepsPerFrame);
        EXPECT_EQ(everyThird, (std::vector<int>{3, 6, 9}));
        EXPECT_EQ(everySecond, (std::vector<int>{2, 4, 6}));
    }
}

// A length between two frames rounds up: 0.05 s in 0.02 s frames has 0.04 s after two and resumes
// at the third. Frame times such as 0.02 have no exact float value, yet 1 s must still end at
// frame 50 and not at 51, so rounding in the sum may not cost a frame.
TEST(TaskSchedulerTiming, SecondDelaysResumeAtTheFirstUpdateWhoseSumReachesTheirLength) {
    struct Case {
        float seconds;
        float frameTime;
        int expectedFrame;  // 0: continued at once, in the frame it began in
    };
    const Case cases[] = {
        {1.0f, 0.02f, 50},      {1.0f, 1.0f / 60.0f, 60}, {0.5f, 1.0f / 30.0f, 15}, {0.1f, 0.02f, 5},
        {0.05f, 0.02f, 3},      {0.02f, 0.02f, 1},        {0.001f, 0.02f, 1},       {1.0f, 0.3f, 4},
        {0.0f, 0.02f, 0},       {-1.0f, 0.02f, 0},
    };
    for (const bool scaled : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scaled ? "scaled " : "unscaled ") + std::to_string(c.seconds) + " s in frames of " +
                         std::to_string(c.frameTime) + " s");
            TaskScheduler tasks;
            FrameDriver loop{tasks};
            Probe resumed;
            // Begun in frame 0's Update hooks: frame 0's own time went by before the wait began.
            ProbedWait([&] { return scaled ? tasks.Delay(c.seconds) : tasks.DelayUnscaled(c.seconds); }, loop,
                        resumed);
            // The clock not under test gets zero time, so a wait that read the wrong one would
            // never resume. A hundred frames leave room beyond the longest case, 60.
            for (int i = 0; i < 100; ++i) loop.Frame(1, scaled ? c.frameTime : 0.0f, scaled ? 0.0f : c.frameTime);
            EXPECT_EQ(resumed.frame, c.expectedFrame);
        }
    }
}

// Frame 0 does not count, frame 1 brings -1 s and adds nothing, then frames 2 and 3 bring 0.02 s
// each and reach 0.04 s. Were the negative time added, the wait would owe another second and
// outlast the test.
TEST(TaskSchedulerTiming, ANegativeFrameTimeCountsAsNone) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe resumed;
    ProbedWait([&] { return tasks.Delay(0.04f); }, loop, resumed);
    loop.Frame();
    loop.Frame(1, -1.0f, -1.0f);
    loop.Frames(3);
    EXPECT_EQ(resumed.frame, 3);
}

// NaN compares false with every number, so a plain check for a length of zero or less would not
// catch it. The probe reads frame 0 although the loop has not run, which shows that the task went
// on at once.
TEST(TaskSchedulerTiming, ANaNDelayIsReportedAndWaitsNoTime) {
    LogCapture log;
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe resumed;
    ProbedWait([&] { return tasks.Delay(std::nanf("")); }, loop, resumed);
    EXPECT_EQ(resumed.frame, 0);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "A task was asked to wait NaN seconds; it waits no time instead."}}));
}

// Counts of zero or less continue immediately, in frame 0; positive ones skip the current frame's
// update pass, even though it is still to come.
TEST(TaskSchedulerTiming, FrameDelaysResumeInTheUpdateOfTheNthFrameAfter) {
    struct Case {
        int frames;
        int expectedFrame;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {5, 5}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames");
        TaskScheduler tasks;
        FrameDriver loop{tasks};
        Probe resumed;
        // Puts the start of the wait between frame 0's step and its update pass, where counting
        // that pass by mistake would end a one-frame wait too early.
        loop.Step();
        ProbedWait([&] { return tasks.DelayFrames(c.frames); }, loop, resumed);
        loop.Update();
        EXPECT_EQ(resumed.frame, c.frames > 0 ? -1 : 0) << "the update pass of the frame the wait began in";
        loop.EndFrame();
        loop.Frames(8);
        EXPECT_EQ(resumed.frame, c.expectedFrame);
    }
}

// Begins its next wait from inside the update pass that resumed it. Without the deferral to the
// next frame, the whole loop could run through in a single pass.
Task EveryFrame(TaskScheduler& tasks, const FrameDriver& loop, int count, std::vector<int>& frames) {
    for (int i = 0; i < count; ++i) {
        co_await tasks.NextFrame();
        frames.push_back(loop.frame);
    }
}

// Starts a separate coroutine during the update pass. That one runs up to its own NextFrame before
// control returns here, so its wait too is added mid-pass.
Task StartAnotherNextFrame(TaskScheduler& tasks, const FrameDriver& loop, std::vector<int>& frames) {
    co_await tasks.NextFrame();
    EveryFrame(tasks, loop, 1, frames);
}

// Both waits begin in frame 0 and resume in frame 1. The task started there waits until frame 2,
// just as the loop's second wait does.
TEST(TaskSchedulerTiming, WaitsBegunDuringAnUpdatePassAreLeftForTheNextFrame) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    std::vector<int> again;
    std::vector<int> started;
    EveryFrame(tasks, loop, 3, again);
    StartAnotherNextFrame(tasks, loop, started);
    loop.Frames(6);
    EXPECT_EQ(again, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(started, (std::vector<int>{2}));
}

// While paused, the unscaled wait gathers 0.02 s in each of frames 1 to 5 and the frame wait ends
// at frame 3. The other two keep what they still owe and are not dropped.
TEST(TaskSchedulerTiming, AtTimeScaleZeroScaledAndPhysicsWaitsStandStill) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    Probe scaled, physics, unscaled, frames;
    ProbedWait([&] { return tasks.Delay(0.1f); }, loop, scaled);
    ProbedWait([&] { return tasks.DelayPhysicsSteps(2); }, loop, physics);
    ProbedWait([&] { return tasks.DelayUnscaled(0.1f); }, loop, unscaled);
    ProbedWait([&] { return tasks.DelayFrames(3); }, loop, frames);

    // Paused: the loop runs no physics steps and passes no scaled time.
    loop.Frames(10, 0, 0.0f, 0.02f);
    EXPECT_EQ(scaled.frame, -1);
    EXPECT_EQ(physics.frame, -1);
    EXPECT_EQ(unscaled.frame, 5);
    EXPECT_EQ(frames.frame, 3);

    // Normal time returns with frame 10. Two steps, in frames 10 and 11, end the physics wait;
    // five times 0.02 s, from frame 10 to 14, end the scaled one.
    loop.Frames(10);
    EXPECT_EQ(physics.frame, 11);
    EXPECT_EQ(scaled.frame, 14);
}

Task NarrateEndThenUpdate(TaskScheduler& tasks, std::vector<std::string>& events) {
    co_await tasks.EndOfFrame();
    events.push_back("A: end of frame");
    co_await tasks.NextFrame();
    events.push_back("A: update");
    co_await tasks.EndOfFrame();
    events.push_back("A: end of frame");
}

Task NarrateUpdateThenEnd(TaskScheduler& tasks, std::vector<std::string>& events) {
    co_await tasks.NextFrame();
    events.push_back("B: update");
    co_await tasks.EndOfFrame();
    events.push_back("B: end of frame");
}

Task NarrateTwoEnds(TaskScheduler& tasks, std::vector<std::string>& events) {
    co_await tasks.EndOfFrame();
    events.push_back("C: end of frame");
    co_await tasks.EndOfFrame();
    events.push_back("C: end of frame");
}

// In frame 0's end pass A and C resume, and C's second wait is left for frame 1 instead of running
// again in the same pass. In frame 1, B updates before A because its wait is older. The end pass
// then runs C, whose wait dates from frame 0, followed by B and A in the order their updates ran.
TEST(TaskSchedulerTiming, EndOfFrameWaitsResumeAfterTheUpdatePassInTheOrderTheyBegan) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    std::vector<std::string> events;
    NarrateEndThenUpdate(tasks, events);
    NarrateUpdateThenEnd(tasks, events);
    NarrateTwoEnds(tasks, events);
    // The third frame should add nothing but its two markers, which shows that no wait resumes
    // twice.
    for (int frame = 0; frame < 3; ++frame) {
        loop.Step();
        events.push_back("frame " + std::to_string(frame) + " update pass");
        loop.Update();
        events.push_back("frame " + std::to_string(frame) + " end-of-frame pass");
        loop.EndFrame();
    }
    EXPECT_EQ(events, (std::vector<std::string>{
                          "frame 0 update pass",
                          "frame 0 end-of-frame pass",
                          "A: end of frame",
                          "C: end of frame",
                          "frame 1 update pass",
                          "B: update",
                          "A: update",
                          "frame 1 end-of-frame pass",
                          "C: end of frame",
                          "B: end of frame",
                          "A: end of frame",
                          "frame 2 update pass",
                          "frame 2 end-of-frame pass",
                      }));
}

// The predicate is tried as the wait begins. When it holds, the task never enters the scheduler's
// waiting set, hence the count of zero without a frame having run.
TEST(TaskSchedulerTiming, WaitUntilContinuesAtOnceWhenThePredicateAlreadyHolds) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    int polls = 0;
    Probe resumed;
    ProbedWait([&] { return tasks.WaitUntil([&] { return ++polls > 0; }); }, loop, resumed);
    EXPECT_EQ(resumed.frame, 0);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(tasks.WaitingCount(), 0u);
}

// Polls add up as one at the start, none in the rest of frame 0, one in each of frames 1 to 3, and
// a fifth in frame 4 that finds the gate open.
TEST(TaskSchedulerTiming, WaitUntilPollsOncePerFrameFromTheNextFrame) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    int polls = 0;
    bool open = false;
    Probe resumed;
    ProbedWait([&] { return tasks.WaitUntil([&] { ++polls; return open; }); }, loop, resumed);
    loop.Frame(3);
    EXPECT_EQ(polls, 1) << "not polled again in the frame it began in, nor at physics steps";
    loop.Frames(3, 3);
    EXPECT_EQ(polls, 4);
    open = true;
    // The condition already holds during this step, but the task stays asleep until the update
    // pass polls it.
    loop.Step();
    EXPECT_EQ(resumed.frame, -1);
    loop.Update();
    EXPECT_EQ(resumed.frame, 4);
    EXPECT_EQ(polls, 5);
    loop.EndFrame();
    loop.Frame();
    EXPECT_EQ(polls, 5);
}

// The level loop runs three frames without steps, so its physics wait stays pending while the
// menu's passes go by. It resumes at the level's own first step, in its frame 3.
TEST(TaskSchedulerTiming, EachSchedulerResumesOnlyItsOwnWaits) {
    TaskScheduler menu;
    TaskScheduler level;
    FrameDriver menuLoop{menu};
    FrameDriver levelLoop{level};
    Probe onMenu, onLevel;
    ProbedWait([&] { return menu.NextFrame(); }, menuLoop, onMenu);
    ProbedWait([&] { return level.DelayPhysicsSteps(1); }, levelLoop, onLevel);
    levelLoop.Frames(3, 0);
    menuLoop.Frames(3);
    EXPECT_EQ(onMenu.frame, 1);
    EXPECT_EQ(onLevel.frame, -1);
    levelLoop.Frame();
    EXPECT_EQ(onLevel.frame, 3);
}

// Calls back into the scheduler while that scheduler's update pass is still on the call stack.
Task ResumeOwnSchedulerNextFrame(TaskScheduler& tasks) {
    co_await tasks.NextFrame();
    tasks.ResumeUpdate(0.02f, 0.02f);
}

TEST(TaskSchedulerDeathTest, ResumingASchedulerFromInsideItsOwnPassStops) {
    TaskScheduler tasks;
    FrameDriver loop{tasks};
    ResumeOwnSchedulerNextFrame(tasks);
    // Closes frame 0, in which the wait began, so that the next update pass is the one that
    // resumes the task and reaches the nested call.
    loop.EndFrame();
    EXPECT_PROGRAMMER_ERROR(loop.Update(), "a task scheduler was resumed from inside its own pass");
}

} // namespace
} // namespace Engine
