#pragma once
#include "engine/haptics/IHaptics.h"

#include <array>

namespace Engine {

/// The desktop's haptics: there is no motor, so each pulse is counted and, when asked, logged as an
/// info line ("Haptics: light pulse"), for tests and for anyone checking the feedback by eye.
class RecordingHaptics final : public IHaptics {
public:
    explicit RecordingHaptics(bool logPulses = false) : _logPulses(logPulses) {}

    void LightPulse() override { Pulse(HapticPulse::Light); }
    void SelectionPulse() override { Pulse(HapticPulse::Selection); }

    /// How many pulses of `kind` were asked for since the start or the last Clear.
    int Count(HapticPulse kind) const { return _counts[static_cast<std::size_t>(kind)]; }
    void Clear() { _counts = {}; }

private:
    void Pulse(HapticPulse kind);

    bool _logPulses;
    std::array<int, 2> _counts{};
};

} // namespace Engine
