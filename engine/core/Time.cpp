/*
 * Turns each frame's real time into scaled and unscaled clock totals, and carries leftover scaled
 * time between frames until it fills whole fixed steps.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::BeginFixedStep() {
    _inFixedStep = true;
    ++_fixedStepCount;
}

void Time::EndFixedStep() { _inFixedStep = false; }

int FixedStepAccumulator::Advance(float scaledDelta) {
    if (scaledDelta > 0.0f) _pending += scaledDelta;
    int steps = 0;
    // A small tolerance keeps 1/60 s frames from losing a step to rounding every third frame.
    const float epsilon = _step * 1e-4f;
    while (_pending + epsilon >= _step && steps < kMaxStepsPerFrame) {
        _pending -= _step;
        ++steps;
    }
    // A step still due here means the cap was hit: from empty, a 1 s frame at 0.02 runs 8 steps
    // and discards the remaining 0.84.
    if (_pending + epsilon >= _step) _pending = 0.0f;
    if (_pending < 0.0f) _pending = 0.0f;
    return steps;
}

} // namespace Engine
