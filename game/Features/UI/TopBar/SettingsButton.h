#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UI/Settings/SettingsPopup.h"

namespace Game::UISystem {

/// The top bar's settings button: the settings on the menus, the in-game menu once a level has
/// started, until the return to the menus.
class SettingsButton final : public Engine::Component {
public:
    /// Fills the popup from the scene; a missing one is reported.
    void FindReferences();

    void OpenSettingsPopup();

    static void Describe(Engine::Serialization::TypeBuilder<SettingsButton>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStart() { _isGameStarted = true; }
    void OnReturnMenu() { _isGameStarted = false; }

    Engine::Ref<SettingsPopup> _settingsPopup;
    bool _isGameStarted = false;
};

} // namespace Game::UISystem
