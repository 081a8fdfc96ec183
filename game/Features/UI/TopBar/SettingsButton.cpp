/*
 * Opens one of two menus on the same popup, chosen by _isGameStarted, which the level-start and
 * menu-return events switch.
 */
#include "game/Features/UI/TopBar/SettingsButton.h"

#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"

namespace Game::UISystem {

using Main::BusSystem;

void SettingsButton::FindReferences() {
    Main::FillFromScene(GetScene(), _settingsPopup, "SettingsButton", "_settingsPopup");
}

void SettingsButton::Awake() {
    BusSystem::LevelStart.Subscribe(this, &SettingsButton::OnLevelStart);
    BusSystem::ReturnMenu.Subscribe(this, &SettingsButton::OnReturnMenu);
}

// Mirrors Awake: both subscriptions hold this object's address, so they must not outlive it.
void SettingsButton::OnDestroy() {
    BusSystem::LevelStart.Unsubscribe(this, &SettingsButton::OnLevelStart);
    BusSystem::ReturnMenu.Unsubscribe(this, &SettingsButton::OnReturnMenu);
}

void SettingsButton::OpenSettingsPopup() {
    SettingsPopup* popup = _settingsPopup.Get();
    if (!popup) return;
    if (_isGameStarted)
        popup->OpenGameMenu();
    else
        popup->OpenSettingsPopup();
}

// _settingsPopup is not described as a field; FindReferences fills it, and until then a press does
// nothing.
void SettingsButton::Describe(Engine::Serialization::TypeBuilder<SettingsButton>& type) {
    type.Method("OpenSettingsPopup", &SettingsButton::OpenSettingsPopup);
}

} // namespace Game::UISystem
