/*
 * Passes haptic requests through one gate: the public pulse methods hand a member-function pointer
 * to Pulse, which checks the switch and then calls it on the injected haptics. The switch, the
 * haptics and the store share one process-wide state, which Use replaces as a whole.
 */
#include "game/Features/Main/Vibration.h"

#include "engine/haptics/IHaptics.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/Main/PlayerPrefsKeys.h"

#include <optional>
#include <utility>

namespace Game::Main {
namespace {

struct State {
    std::shared_ptr<Engine::IHaptics> haptics;
    std::shared_ptr<const Engine::IO::PreferenceStore> preferences;
    std::optional<bool> vibrationState; // empty until the first use reads it
};

State& TheState() {
    static State state;
    return state;
}

/// The switch, read from the store on first use: any stored value other than 0 means on.
bool& Switch() {
    State& state = TheState();
    // With no store the first operand already gives on. The answer is cached, so a later change to
    // the stored value goes unseen until Use empties the cache.
    if (!state.vibrationState)
        state.vibrationState = !state.preferences || state.preferences->GetInt(PlayerPrefsKeys::VibrationState, 1) != 0;
    return *state.vibrationState;
}

void Pulse(void (Engine::IHaptics::*pulse)()) {
    if (!Switch()) return;
    // Missing haptics drop the pulse silently.
    if (const auto& haptics = TheState().haptics) ((*haptics).*pulse)();
}

} // namespace

void Vibration::Use(std::shared_ptr<Engine::IHaptics> haptics,
                    std::shared_ptr<const Engine::IO::PreferenceStore> preferences) {
    TheState() = State{std::move(haptics), std::move(preferences), std::nullopt};
}

bool Vibration::VibrationState() { return Switch(); }
void Vibration::SetVibrationState(bool on) { Switch() = on; }

void Vibration::VibrateButtonClick() { Pulse(&Engine::IHaptics::SelectionPulse); }
void Vibration::VibrateOnDamage() { Pulse(&Engine::IHaptics::LightPulse); }
void Vibration::VibrateOnKill() { Pulse(&Engine::IHaptics::SelectionPulse); }

} // namespace Game::Main
