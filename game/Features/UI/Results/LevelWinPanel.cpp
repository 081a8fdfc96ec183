/*
 * Saves the player's step forward and then opens the win panel in stages. Open records the
 * progress at once and starts a coroutine that plays the sound, throws the confetti and waits
 * twice before the opening animation. Both waits share the token of _opening, which Close or
 * another Open cancels. The buttons close the panel first and then pass control to LevelFlow, with
 * NextLevel also raising the level start.
 */
#include "game/Features/UI/Results/LevelWinPanel.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"
#include "game/Features/UI/Src/LevelFlow.h"

namespace Game::UISystem {

void LevelWinPanel::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _localDB, "LevelWinPanel", "_localDB");
    Main::FillFromScene(scene, _timelineManager, "LevelWinPanel", "_timelineManager");
}

void LevelWinPanel::Open() {
    _isOpen = true;
    // Saved before any button is pressed, so the step counts whichever way the player leaves. Each
    // call moves the record on by one level, so a win should open the panel once.
    SaveProgress();
    _opening.Cancel();
    // The cancelled source is replaced so that the new opening gets a live token.
    _opening = Engine::CancellationSource();
    OpenAsync(_opening.Token());
}

void LevelWinPanel::SaveProgress() {
    DB::LocalDB* localDB = _localDB.Get();
    DB::GameData* record = localDB ? localDB->GameData().get() : nullptr;
    const auto* timelines = _timelineManager.Get();
    if (!record || !timelines) return;
    const auto& ages = timelines->Timelines();
    const auto age = static_cast<std::size_t>(record->CurrentTimeline);
    record->CurrentLevel += 1;
    // In an age of 5 levels, winning level index 4 makes it 5, which equals the size, so the next
    // age starts at level 0. With 3 ages, going from age index 2 to 3 wraps to 0. The range check
    // comes first because the age index is read from the record.
    if (age < ages.size() && ages[age] && record->CurrentLevel == static_cast<int>(ages[age]->Levels.size())) {
        record->CurrentTimeline += 1;
        record->CurrentLevel = 0;
        if (record->CurrentTimeline == static_cast<int>(ages.size())) record->CurrentTimeline = 0;
    }
    localDB->SaveGameData();
}

Engine::Task LevelWinPanel::OpenAsync(Engine::CancellationToken opening) {
    if (Main::AudioManager* audio = Main::AudioManager::Instance()) audio->PlayWin();
    // Removes confetti of an earlier opening before its references are overwritten below.
    DestroyConfetti();
    if (_confettiPrefab) {
        Engine::Scene& scene = GetScene();
        if (auto* left = _leftConfettiAnchor.Get()) _leftConfetti = _confettiPrefab.Instantiate(scene, left);
        if (auto* right = _rightConfettiAnchor.Get()) _rightConfetti = _confettiPrefab.Instantiate(scene, right);
    }
    // The panel may be destroyed during either wait, so it is reached through this reference and
    // checked again after each one.
    const Engine::Ref<LevelWinPanel> self(*this);
    co_await GetTasks().Delay(kOpenPause, opening);
    LevelWinPanel* panel = self.Get();
    if (!panel || !panel->_background || !panel->_view) co_return;
    // Shown at once but empty, then grown in after the delay, as every popup opens.
    panel->_background->SetAlpha(0.0f);
    // Scaled to zero before the objects are activated, so the panel never flashes at full size.
    panel->_view->SetLocalScale(glm::vec3(0.0f));
    panel->_background->GetGameObject().SetActive(true);
    panel->_view->GetGameObject().SetActive(true);
    co_await panel->GetTasks().Delay(panel->_openDelay, opening);
    if (LevelWinPanel* shown = self.Get(); shown && shown->_background && shown->_view)
        StandardPopupAnimation::Open(*shown->_background, *shown->_view, shown->_openDuration);
}

void LevelWinPanel::Home() {
    Close();
    LevelFlow::ReturnToMenu(_localDB.Get());
}

void LevelWinPanel::NextLevel() {
    Close();
    LevelFlow::ReturnToMenu(_localDB.Get());
    // Raised after the return to the menu has been called; the other order would let that return
    // follow the new level's start.
    Main::BusSystem::CallLevelStart();
}

void LevelWinPanel::Close() {
    _isOpen = false;
    _opening.Cancel();
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
    DestroyConfetti();
}

void LevelWinPanel::DestroyConfetti() {
    for (Engine::Ref<Engine::GameObject>* confetti : {&_leftConfetti, &_rightConfetti}) {
        // A burst may already be gone, in which case just its reference is cleared. Clearing also
        // makes a repeated call harmless.
        if (auto* object = confetti->Get()) Engine::Destroy(*object);
        *confetti = nullptr;
    }
}

// The two scene references are filled by FindReferences and so are not listed.
void LevelWinPanel::Describe(Engine::Serialization::TypeBuilder<LevelWinPanel>& type) {
    type.Field("_background", &LevelWinPanel::_background);
    type.Field("_view", &LevelWinPanel::_view);
    type.Field("_openDelay", &LevelWinPanel::_openDelay).Min(0);
    type.Field("_openDuration", &LevelWinPanel::_openDuration).Min(0);
    type.Field("_closeDuration", &LevelWinPanel::_closeDuration).Min(0);
    type.Field("_confettiPrefab", &LevelWinPanel::_confettiPrefab);
    type.Field("_leftConfettiAnchor", &LevelWinPanel::_leftConfettiAnchor);
    type.Field("_rightConfettiAnchor", &LevelWinPanel::_rightConfettiAnchor);
    type.Method("Home", &LevelWinPanel::Home);
    type.Method("NextLevel", &LevelWinPanel::NextLevel);
}

} // namespace Game::UISystem
