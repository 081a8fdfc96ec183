#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"
#include "game/Features/UI/Settings/Switch.h"

#include <string_view>

namespace Game::UISystem {

/// The settings, with two faces: on the menus the sound and vibration switches; during a level
/// the in-game menu, which adds a restart (asked first) and a way home. Each switch flips what is
/// in force and stores it in the preferences ("AudioState", "VibrationState": 1 on, 0 off). A
/// confirmed restart leaves the level as a loss by leaving and plays it again from its start
/// (the base whole, the traps at their saved levels, the attempt's coins dropped); home ends it
/// as a loss, whose result panel banks the coins. The in-game menu closes when the level ends,
/// and its buttons do nothing while no level runs.
class SettingsPopup final : public Engine::Component, public IGlobalPopup {
public:
    static constexpr std::string_view kRestartQuestion =
        "Your progress will be lost, are you sure that you want to leave the game?";

    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();

    /// The settings face.
    void OpenSettingsPopup();
    /// The in-game menu face.
    void OpenGameMenu();
    void Open() override { OpenSettingsPopup(); }
    void Close() override;
    bool IsOpen() const { return _isOpen; }
    bool IsGameMenu() const { return _isOpen && _isGameMenu; }

    void SetAudioOnOff();
    void SetVibrationOnOff();
    void Restart();
    void OpenHome();

    static void Describe(Engine::Serialization::TypeBuilder<SettingsPopup>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(bool gameMenu);
    void RestartLevel();
    void OnLevelStart();
    CurrencySystem::CoinManager* Coins() const;
    void OnLevelWin() { EndOfLevel(); }
    void OnLevelLose(bool) { EndOfLevel(); }
    void OnReturnMenu() { EndOfLevel(); }
    /// No level runs: the in-game menu and the question it asked go.
    void EndOfLevel();

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<::Switch> _soundSwitch;
    Engine::Ref<::Switch> _vibrationSwitch;
    Engine::Ref<Engine::UI::RectTransform> _gameMenu;
    Engine::Ref<Engine::UI::Button> _restartButton;
    Engine::Ref<Engine::UI::Button> _homeButton;
    float _settingsHeight = 560.0f;
    float _gameMenuHeight = 760.0f;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    Engine::Ref<TwoOptionsPopup> _twoOptionsPopup;
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    bool _isOpen = false;
    bool _isGameMenu = false;
    bool _isLevelRunning = false;
    bool _isAskingRestart = false;
    int _coinsAtLevelStart = 0; // collected coins a retry carried into the level
};

} // namespace Game::UISystem
