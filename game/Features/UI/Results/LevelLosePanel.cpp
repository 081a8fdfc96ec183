/*
 * Opens a lost level's panel and leads from it to the menu or a replay. Both buttons go through
 * Close before they hand the local database to LevelFlow, and Home first moves a running tutorial
 * on. Unlike the coins panel, closing this one saves nothing.
 */
#include "game/Features/UI/Results/LevelLosePanel.h"

#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Src/LevelFlow.h"

namespace Game::UISystem {

void LevelLosePanel::FindReferences() { Main::FillFromScene(GetScene(), _localDB, "LevelLosePanel", "_localDB"); }

void LevelLosePanel::Open() {
    _isOpen = true;
    // IsRunning is also the null check for the tutorial used here.
    if (IsRunning(_tutorialManager)) _tutorialManager->ShowUserInput(1, false);
    if (Main::AudioManager* audio = Main::AudioManager::Instance()) audio->PlayLose();
    // Without a background or view the panel still counts as open, but nothing is animated.
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void LevelLosePanel::Home() {
    ContinueIfRunning(_tutorialManager);
    Close();
    LevelFlow::ReturnToMenu(_localDB.Get());
}

void LevelLosePanel::Retry() {
    Close();
    LevelFlow::Replay(_localDB.Get());
}

void LevelLosePanel::Close() {
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

// _localDB is left out, since FindReferences supplies it.
void LevelLosePanel::Describe(Engine::Serialization::TypeBuilder<LevelLosePanel>& type) {
    type.Field("_background", &LevelLosePanel::_background);
    type.Field("_view", &LevelLosePanel::_view);
    type.Field("_openDuration", &LevelLosePanel::_openDuration).Min(0);
    type.Field("_closeDuration", &LevelLosePanel::_closeDuration).Min(0);
    type.Field("_tutorialManager", &LevelLosePanel::_tutorialManager);
    type.Method("Home", &LevelLosePanel::Home);
    type.Method("Retry", &LevelLosePanel::Retry);
}

} // namespace Game::UISystem
