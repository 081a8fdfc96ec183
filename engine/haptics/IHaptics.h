#pragma once

namespace Engine {

/// The kinds of haptic feedback the game asks for.
enum class HapticPulse { Light, Selection };

/// The device's haptic feedback. Phones pulse the motor; the desktop records the pulses.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// A short, soft tap (a hit).
    virtual void LightPulse() = 0;
    /// The crisp tick of a selection change (a press, a kill).
    virtual void SelectionPulse() = 0;
};

} // namespace Engine
