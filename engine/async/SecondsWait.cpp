/*
 * Adds up frame time, scaled or unscaled, until the requested seconds have passed.
 */
#include "engine/async/SecondsWait.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Engine {

SecondsWait::SecondsWait(TaskScheduler& scheduler, float seconds, bool scaled, CancellationToken token)
    : WaitNode(scheduler, WaitPoint::Update, std::move(token)), _seconds(seconds), _scaled(scaled) {
    if (std::isnan(seconds)) {
        Log::Warning("A task was asked to wait NaN seconds; it waits no time instead.");
        // Left as NaN, the comparison in Advance would be false each time and the wait would not
        // end.
        _seconds = 0.0;
    }
}

bool SecondsWait::Advance(float scaledDelta, float unscaledDelta) {
    _elapsed += _scaled ? scaledDelta : unscaledDelta;
    return _elapsed >= _seconds * (1.0 - kRoundingTolerance);
}

} // namespace Engine
