#pragma once
#include <cstdint>

namespace Engine {

/// The clock of one scene: scaled and unscaled frame time, the fixed physics step, the time scale.
/// Inside a fixed step `DeltaTime()` answers the step's length, as physics code expects.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float DeltaTime() const { return _inFixedStep ? FixedDeltaTime() : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    /// Scaled seconds since the scene started, advanced per frame (and per fixed step inside one).
    double SinceStart() const { return _time; }
    double UnscaledSinceStart() const { return _unscaledTime; }
    std::int64_t FrameCount() const { return _frameCount; }
    std::int64_t FixedStepCount() const { return _fixedStepCount; }
    bool InFixedStep() const { return _inFixedStep; }

    /// 0 stops scaled time and physics steps; unscaled time goes on.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Driven by the frame loop only.
    void BeginFrame(float unscaledDelta);
    void BeginFixedStep();
    void EndFixedStep();

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::int64_t _frameCount = 0;
    std::int64_t _fixedStepCount = 0;
    float _timeScale = 1.0f;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

/// Turns scaled frame time into whole physics steps. Excess time past the cap is dropped, so a
/// long stall slows the game for a moment instead of spiralling into ever more catch-up steps.
class FixedStepAccumulator {
public:
    static constexpr int kMaxStepsPerFrame = 8;

    explicit FixedStepAccumulator(float step = Time::kFixedDeltaTime) : _step(step) {}
    /// Adds one frame's scaled time (negative counts as none) and answers how many steps are due.
    int Advance(float scaledDelta);
    float Pending() const { return _pending; }

private:
    float _step;
    float _pending = 0.0f;
};

} // namespace Engine
