/*
 * Checks how frame time turns into fixed physics steps and how the clock scales time, using small
 * literal frame times whose results can be worked out by hand.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(FixedStepAccumulator, StepsDueForAFrameTime) {
    struct Case {
        const char* name;
        std::vector<float> frames; // scaled frame times, applied in order
        std::vector<int> steps;    // steps due after each
    };
    const Case cases[] = {
        {"nothing", {0.0f, 0.0f}, {0, 0}},
        {"120 Hz frames make a step every other frame", {1 / 120.f, 1 / 120.f, 1 / 120.f, 1 / 120.f}, {0, 0, 1, 0}},
        {"60 Hz frames: 0.1 s is five steps, none lost to rounding", {1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f, 1 / 60.f},
         {0, 1, 1, 1, 1, 1}},
        {"30 Hz frames", {1 / 30.f, 1 / 30.f, 1 / 30.f}, {1, 2, 2}},
        {"a one-second spike is capped and the rest dropped", {1.0f, 0.0f}, {FixedStepAccumulator::kMaxStepsPerFrame, 0}},
        {"negative time counts as none", {-1.0f, 0.02f}, {0, 1}},
    };
    // With a 0.02 s step, the first 30 Hz frame gives one step and leaves 0.0133 s, the second
    // gives two and leaves 0.0067 s, and the third brings that to 0.04 s, two more. A new
    // accumulator per case keeps such a remainder from leaking into the next.
    for (const Case& c : cases) {
        FixedStepAccumulator acc;
        std::vector<int> got;
        for (float dt : c.frames) got.push_back(acc.Advance(dt));
        EXPECT_EQ(got, c.steps) << c.name;
    }
}

TEST(Time, ScaleZeroStopsScaledTimeButNotUnscaled) {
    Time time;
    time.SetTimeScale(0.0f);
    time.BeginFrame(0.5f);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.UnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(time.SinceStart(), 0.0);
    EXPECT_EQ(time.UnscaledSinceStart(), 0.5);
    time.SetTimeScale(-3.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f) << "a negative scale is no scale";
    time.SetTimeScale(2.0f);
    // 0.25 s at scale 2 gives a scaled delta of 0.5 s.
    time.BeginFrame(0.25f);
    EXPECT_EQ(time.DeltaTime(), 0.5f);
    time.BeginFixedStep();
    EXPECT_EQ(time.DeltaTime(), Time::kFixedDeltaTime) << "inside a step the step's length is the delta";
    time.EndFixedStep();
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_EQ(time.FixedStepCount(), 1);
}
