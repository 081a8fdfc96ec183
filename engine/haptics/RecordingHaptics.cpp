/*
 * Counts pulses in an array indexed by the enum's value, and logs them when asked.
 */
#include "engine/haptics/RecordingHaptics.h"

#include "engine/core/Log.h"

namespace Engine {

void RecordingHaptics::Pulse(HapticPulse kind) {
    ++_counts[static_cast<std::size_t>(kind)];
    if (_logPulses) Log::Info(kind == HapticPulse::Light ? "Haptics: light pulse" : "Haptics: selection pulse");
}

} // namespace Engine
