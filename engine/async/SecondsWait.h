#pragma once
#include "engine/async/WaitNode.h"

namespace Engine {

/// Waits a number of seconds of scaled or unscaled frame time, summed at the update point.
/// Zero or less continues at once; NaN is refused with a warning and treated as zero.
class SecondsWait final : public WaitNode {
public:
    /// The sum may fall short of the length by this fraction: float frame times round down
    /// (50 frames of 0.02f add up to 0.99999998 s), and such a wait should end on the 50th.
    static constexpr double kRoundingTolerance = 1e-6;

    SecondsWait(TaskScheduler& scheduler, float seconds, bool scaled, CancellationToken token);

    bool await_ready() const { return !IsCancelled() && _seconds <= 0.0; }
    void await_suspend(std::coroutine_handle<TaskPromise> awaiting) { Suspend(awaiting); }
    void await_resume() const {}

private:
    bool Advance(float scaledDelta, float unscaledDelta) override;

    double _seconds;
    double _elapsed = 0.0;
    bool _scaled;
};

} // namespace Engine
