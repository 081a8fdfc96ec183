#pragma once
#include <memory>

namespace Engine {
class IHaptics;
namespace IO {
class PreferenceStore;
}
} // namespace Engine

namespace Game::Main {

/// The gate in front of the device's haptic feedback: every pulse is dropped while the player has
/// vibration switched off. The switch is process-wide, read from the "VibrationState" preference at
/// the first use of any member, and changed by the settings together with the stored value.
class Vibration {
public:
    Vibration() = delete;

    /// The injection point: where pulses go and where the switch is read from. The scene builder
    /// hands in the platform's haptics and the game's preference store; tests hand in their own.
    /// Forgets a switch already read, so the next use reads it again. Until it is called there are no
    /// haptics (pulses go nowhere) and no store (the switch counts as on).
    static void Use(std::shared_ptr<Engine::IHaptics> haptics,
                    std::shared_ptr<const Engine::IO::PreferenceStore> preferences);

    /// Vibration is on.
    static bool VibrationState();
    /// Switches vibration on or off for the rest of the process (the stored value is the caller's).
    static void SetVibrationState(bool on);

    /// A selection pulse, for a button press.
    static void VibrateButtonClick();
    /// A light pulse, for an enemy hit.
    static void VibrateOnDamage();
    /// A selection pulse, for an enemy kill.
    static void VibrateOnKill();
};

} // namespace Game::Main
