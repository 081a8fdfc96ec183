#pragma once
#include "engine/async/TaskScheduler.h"

namespace Engine::Testing {

/// Calls a scheduler's passes in the order the frame loop does, and counts them so that a task can
/// record when it was resumed. `steps` counts ResumeFixedStep calls (the current one included);
/// `frame` is the index of the frame under way.
struct FrameDriver {
    static constexpr float kStep = 0.02f;

    TaskScheduler& tasks;
    int steps = 0;
    int frame = 0;

    void Step() {
        ++steps;
        tasks.ResumeFixedStep();
    }
    void Update(float scaledDelta = kStep, float unscaledDelta = kStep) { tasks.ResumeUpdate(scaledDelta, unscaledDelta); }
    void EndFrame() {
        tasks.ResumeEndOfFrame();
        ++frame;
    }
    /// A whole frame: `stepCount` physics steps, the update point, the end of the frame.
    void Frame(int stepCount = 1, float scaledDelta = kStep, float unscaledDelta = kStep) {
        for (int i = 0; i < stepCount; ++i) Step();
        Update(scaledDelta, unscaledDelta);
        EndFrame();
    }
    void Frames(int count, int stepCount = 1, float scaledDelta = kStep, float unscaledDelta = kStep) {
        for (int i = 0; i < count; ++i) Frame(stepCount, scaledDelta, unscaledDelta);
    }
};

/// Counts its own destruction: a task holds one as a local to show when, and how often, it is cleaned up.
struct CleanupCounter {
    int& count;
    ~CleanupCounter() { ++count; }
};

/// What a probed task did: how often it was cleaned up, and where the loop stood when the code after
/// its wait ran (-1: it never ran).
struct Probe {
    int cleanups = 0;
    int frame = -1;
    int step = -1;
};

/// Awaits whatever `makeWait` returns (a scheduler wait or a task), holding a clean-up counter
/// across the wait, then records where the loop stood.
template <class MakeWait>
Task ProbedWait(MakeWait makeWait, const FrameDriver& loop, Probe& probe) {
    CleanupCounter guard{probe.cleanups};
    co_await makeWait();
    probe.frame = loop.frame;
    probe.step = loop.steps;
}

} // namespace Engine::Testing
