/*
 * Drives one popup with two faces, plain settings and an in-game menu, and follows the level's
 * state through bus events. Level start records that a level runs and how many coins it began
 * with; a win, a loss or a return to the menu all meet in EndOfLevel. Restart and home act only on
 * the menu face during a level, and both leave by raising a loss. The switches change the live
 * state first, then the preferences, then the picture.
 */
#include "game/Features/UI/Settings/SettingsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/PlayerPrefsKeys.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Src/LevelFlow.h"

#include <string>

namespace Game::UISystem {

using Main::BusSystem;

namespace {

void ShowSetting(::Switch& control, bool on, bool force) {
    if (on)
        control.SwitchOn(force);
    else
        control.SwitchOff(force);
}

// Opens the store for this one write and keeps no copy, so a value written elsewhere in the
// meantime is not overwritten by an old one.
void Store(std::string_view key, bool on) { Engine::IO::PreferenceStore::OpenInDataFolder().SetInt(key, on ? 1 : 0); }

} // namespace

void SettingsPopup::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _twoOptionsPopup, "SettingsPopup", "_twoOptionsPopup");
    Main::FillFromScene(scene, _localDB, "SettingsPopup", "_localDB");
    Main::FillFromScene(scene, _coinSystemBehaviour, "SettingsPopup", "_coinSystemBehaviour");
}

void SettingsPopup::Awake() {
    BusSystem::LevelStart.Subscribe(this, &SettingsPopup::OnLevelStart);
    BusSystem::LevelWin.Subscribe(this, &SettingsPopup::OnLevelWin);
    BusSystem::LevelLose.Subscribe(this, &SettingsPopup::OnLevelLose);
    BusSystem::ReturnMenu.Subscribe(this, &SettingsPopup::OnReturnMenu);
}

// The bus events are static and can outlive this popup, so each subscription made in Awake needs
// its matching removal here.
void SettingsPopup::OnDestroy() {
    BusSystem::LevelStart.Unsubscribe(this, &SettingsPopup::OnLevelStart);
    BusSystem::LevelWin.Unsubscribe(this, &SettingsPopup::OnLevelWin);
    BusSystem::LevelLose.Unsubscribe(this, &SettingsPopup::OnLevelLose);
    BusSystem::ReturnMenu.Unsubscribe(this, &SettingsPopup::OnReturnMenu);
}

CurrencySystem::CoinManager* SettingsPopup::Coins() const {
    auto* coins = _coinSystemBehaviour.Get();
    return coins ? coins->GetCoinManager() : nullptr;
}

void SettingsPopup::OnLevelStart() {
    _isLevelRunning = true;
    const CurrencySystem::CoinManager* coins = Coins();
    // Taken at the start because RestartLevel returns to this figure. Without a coin manager it is
    // 0.
    _coinsAtLevelStart = coins ? coins->TemporaryCoins() : 0;
}

void SettingsPopup::OpenSettingsPopup() { Show(false); }
void SettingsPopup::OpenGameMenu() { Show(true); }

void SettingsPopup::Show(bool gameMenu) {
    _isOpen = true;
    _isGameMenu = gameMenu;
    if (auto* title = _title.Get()) title->SetText(gameMenu ? "Menu" : "Settings");
    if (auto* menu = _gameMenu.Get()) SetActiveIfNeeded(menu->GetGameObject(), gameMenu);
    if (auto* view = _view.Get(); view && view->GetGameObject().GetComponent<Engine::UI::RectTransform>())
        view->GetGameObject().GetComponent<Engine::UI::RectTransform>()->SetHeight(gameMenu ? _gameMenuHeight : _settingsHeight);
    // Set on each showing only. A level that ends while the menu is open closes it, so these
    // buttons need no update in between.
    for (Engine::UI::Button* button : {_restartButton.Get(), _homeButton.Get()})
        if (button) button->SetInteractable(_isLevelRunning);
    // Forced, so the switches appear in their current position instead of sliding while the popup
    // opens.
    if (auto* sound = _soundSwitch.Get()) ShowSetting(*sound, Main::AudioManager::AudioState, true);
    if (auto* vibration = _vibrationSwitch.Get()) ShowSetting(*vibration, Main::Vibration::VibrationState(), true);
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void SettingsPopup::Close() {
    // Level-end events and button handlers may both ask for a close; this test keeps the second
    // from playing the closing animation again.
    if (!_isOpen) return;
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

void SettingsPopup::SetAudioOnOff() {
    // Flips the state in force rather than the stored one, so the press always reverses what the
    // player hears now.
    const bool on = !Main::AudioManager::AudioState;
    Main::AudioManager::AudioState = on;
    Store(Main::PlayerPrefsKeys::AudioState, on);
    if (auto* sound = _soundSwitch.Get()) ShowSetting(*sound, on, false);
}

void SettingsPopup::SetVibrationOnOff() {
    const bool on = !Main::Vibration::VibrationState();
    Main::Vibration::SetVibrationState(on);
    Store(Main::PlayerPrefsKeys::VibrationState, on);
    if (auto* vibration = _vibrationSwitch.Get()) ShowSetting(*vibration, on, false);
}

void SettingsPopup::Restart() {
    if (!_isLevelRunning || !_isGameMenu) return;
    TwoOptionsPopup* question = _twoOptionsPopup.Get();
    if (!question) return;
    // Marks the open question as this menu's own, which lets EndOfLevel take it down if the level
    // ends before an answer.
    _isAskingRestart = true;
    const Engine::Ref<SettingsPopup> self(*this);
    question->Open(
        std::string(kRestartQuestion), "No", "Yes",
        [self] {
            if (auto* popup = self.Get()) {
                popup->_isAskingRestart = false;
                popup->Close();
            }
        },
        [self] {
            if (auto* popup = self.Get()) {
                // Cleared before restarting, because the loss raised there leads to EndOfLevel,
                // which would otherwise close the question as still unanswered.
                popup->_isAskingRestart = false;
                popup->RestartLevel();
            }
        });
}

void SettingsPopup::RestartLevel() {
    // Checked again because the answer comes later than the press, and the level may have ended by
    // then.
    if (!_isLevelRunning) return;
    BusSystem::CallLevelLose(true);
    // The attempt is abandoned: what it collected is not banked later (what a retry carried into
    // it stays).
    if (CurrencySystem::CoinManager* coins = Coins()) coins->ResetTemporaryCoins(_coinsAtLevelStart);
    LevelFlow::Replay(_localDB.Get());
    Close();
}

void SettingsPopup::OpenHome() {
    if (!_isLevelRunning || !_isGameMenu) return;
    // Unlike a restart, this passes false and leaves the collected coins as they are.
    BusSystem::CallLevelLose(false);
    Close();
}

void SettingsPopup::EndOfLevel() {
    _isLevelRunning = false;
    // The settings face is not tied to a level, so it stays open when one ends.
    if (!_isGameMenu) return;
    Close();
    if (_isAskingRestart) {
        _isAskingRestart = false;
        if (auto* question = _twoOptionsPopup.Get()) question->Close();
    }
}

// The question popup, player record and coin system are not registered here, since FindReferences
// fills them from the scene.
void SettingsPopup::Describe(Engine::Serialization::TypeBuilder<SettingsPopup>& type) {
    type.Field("_background", &SettingsPopup::_background);
    type.Field("_view", &SettingsPopup::_view);
    type.Field("_title", &SettingsPopup::_title);
    type.Field("_soundSwitch", &SettingsPopup::_soundSwitch);
    type.Field("_vibrationSwitch", &SettingsPopup::_vibrationSwitch);
    type.Field("_gameMenu", &SettingsPopup::_gameMenu);
    type.Field("_restartButton", &SettingsPopup::_restartButton);
    type.Field("_homeButton", &SettingsPopup::_homeButton);
    type.Field("_settingsHeight", &SettingsPopup::_settingsHeight).Min(0);
    type.Field("_gameMenuHeight", &SettingsPopup::_gameMenuHeight).Min(0);
    type.Field("_openDuration", &SettingsPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &SettingsPopup::_closeDuration).Min(0);
    type.Method("Close", &SettingsPopup::Close);
    type.Method("SetAudioOnOff", &SettingsPopup::SetAudioOnOff);
    type.Method("SetVibrationOnOff", &SettingsPopup::SetVibrationOnOff);
    type.Method("Restart", &SettingsPopup::Restart);
    type.Method("OpenHome", &SettingsPopup::OpenHome);
}

} // namespace Game::UISystem
