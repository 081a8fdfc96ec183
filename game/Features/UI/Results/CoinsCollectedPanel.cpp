/*
 * Shows the coins of a finished level and banks them according to the button pressed. Open sets up
 * the offer, texts, sound and animation, and Update keeps the video button current until an answer
 * comes. Home and the granted video reward convert the pending coins, then close, then return to
 * the menu; Retry closes and replays without converting. The _isOpen flag guards all three ways,
 * so one opening is answered once.
 */
#include "game/Features/UI/Results/CoinsCollectedPanel.h"

#include "engine/core/GameObject.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Src/LevelFlow.h"

#include <string>

namespace Game::UISystem {

using CorvaneSDK::CorvaneSDK;

void CoinsCollectedPanel::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _localDB, "CoinsCollectedPanel", "_localDB");
    Main::FillFromScene(scene, _coinSystemBehaviour, "CoinsCollectedPanel", "_coinSystemBehaviour");
}

// Null when the coin system was not found; the text then shows 0 and banking is skipped.
CurrencySystem::CoinManager* CoinsCollectedPanel::Coins() const {
    auto* coins = _coinSystemBehaviour.Get();
    return coins ? coins->GetCoinManager() : nullptr;
}

void CoinsCollectedPanel::Open(bool isWon) {
    _isOpen = true;
    // Offered anew at each opening, since a running tutorial may have withdrawn it at an earlier
    // one.
    _doubleCoins.SetOffered(true);
    if (IsRunning(_tutorialManager)) {
        _tutorialManager->ShowUserInput(1, false);
        _doubleCoins.SetOffered(false);
    }
    if (CorvaneSDK* sdk = CorvaneSDK::Instance()) sdk->RequestRw();
    _doubleCoins.ShowButton(_rewardedButton.Get());
    if (auto* text = _coinsText.Get()) {
        const CurrencySystem::CoinManager* coins = Coins();
        text->SetText(std::to_string(coins ? coins->TemporaryCoins() : 0));
    }
    if (auto* winText = _levelWinText.Get()) SetActiveIfNeeded(winText->GetGameObject(), isWon);
    if (Main::AudioManager* audio = Main::AudioManager::Instance()) {
        if (isWon)
            audio->PlayWin();
        else
            audio->PlayLose();
    }
    if (auto* particle = winParticle.Get(); particle && isWon) particle->Play();
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void CoinsCollectedPanel::Update() {
    // Whether the button should show can change while the panel waits, so it is refreshed each
    // frame.
    if (_isOpen) _doubleCoins.ShowButton(_rewardedButton.Get());
}

void CoinsCollectedPanel::Home() {
    // Leaving during the video would close the panel, and AddCoinsAndClose would then drop the
    // reward.
    if (!_isOpen || _doubleCoins.IsPlaying()) return;
    ContinueIfRunning(_tutorialManager);
    // Banked before Close, because Close saves the record. With 40 pending coins the factor 1
    // banks 40, and the video's factor 2 banks 80.
    if (auto* coins = Coins()) coins->ConvertCoinsTemporaryToPermanent(1.0f);
    Close();
    LevelFlow::ReturnToMenu(_localDB.Get());
}

void CoinsCollectedPanel::DoubleCoins() {
    if (!_isOpen || _doubleCoins.IsPlaying()) return;
    ContinueIfRunning(_tutorialManager);
    // The coins are not touched here; they are converted in the callback passed to Play.
    if (_doubleCoins.Play(*this, [this] { AddCoinsAndClose(); })) _doubleCoins.ShowButton(_rewardedButton.Get());
}

void CoinsCollectedPanel::AddCoinsAndClose() {
    // A reward that arrives after the panel has closed pays nothing, so the coins cannot be banked
    // twice.
    if (!_isOpen) return;
    Game::CorvaneSDK::TrapAnalytics::RvWatched_DoubleCoin();
    if (auto* coins = Coins()) coins->ConvertCoinsTemporaryToPermanent(2.0f);
    Close();
    LevelFlow::ReturnToMenu(_localDB.Get());
}

void CoinsCollectedPanel::Retry() {
    if (!_isOpen || _doubleCoins.IsPlaying()) return;
    Close();
    LevelFlow::Replay(_localDB.Get());
}

void CoinsCollectedPanel::Close() {
    _isOpen = false;
    // Saving needs both the database and its loaded data; without them the panel still closes.
    if (auto* localDB = _localDB.Get(); localDB && localDB->GameData()) localDB->SaveGameData();
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

// The database and coin system are not listed, because FindReferences fills them from the scene.
void CoinsCollectedPanel::Describe(Engine::Serialization::TypeBuilder<CoinsCollectedPanel>& type) {
    type.Field("_background", &CoinsCollectedPanel::_background);
    type.Field("_view", &CoinsCollectedPanel::_view);
    type.Field("_coinsText", &CoinsCollectedPanel::_coinsText);
    type.Field("_levelWinText", &CoinsCollectedPanel::_levelWinText);
    type.Field("_rewardedButton", &CoinsCollectedPanel::_rewardedButton);
    type.Field("winParticle", &CoinsCollectedPanel::winParticle);
    type.Field("_openDuration", &CoinsCollectedPanel::_openDuration).Min(0);
    type.Field("_closeDuration", &CoinsCollectedPanel::_closeDuration).Min(0);
    type.Field("_tutorialManager", &CoinsCollectedPanel::_tutorialManager);
    type.Method("Home", &CoinsCollectedPanel::Home);
    type.Method("DoubleCoins", &CoinsCollectedPanel::DoubleCoins);
    type.Method("Retry", &CoinsCollectedPanel::Retry);
}

} // namespace Game::UISystem
