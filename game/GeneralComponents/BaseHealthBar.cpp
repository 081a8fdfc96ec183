/*
 * Shows the base's health by passing each normalized value from the bus to the bar while the
 * component is enabled.
 */
#include "game/GeneralComponents/BaseHealthBar.h"

#include "game/Features/Main/BusSystem.h"

namespace Game::GeneralComponents {

using Main::BusSystem;

void BaseHealthBar::OnEnable() {
    // Filled before subscribing, so the reset cannot overwrite a reported value.
    SetHealthNormalized(1.0f);
    BusSystem::BaseHealthChangedNormalized.Subscribe(this, &BaseHealthBar::OnBaseHealthChangedNormalized);
}

void BaseHealthBar::OnDisable() {
    BusSystem::BaseHealthChangedNormalized.Unsubscribe(this, &BaseHealthBar::OnBaseHealthChangedNormalized);
}

void BaseHealthBar::OnBaseHealthChangedNormalized(float normalizedHealth) { SetHealthNormalized(normalizedHealth); }

} // namespace Game::GeneralComponents
