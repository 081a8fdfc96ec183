/*
 * Takes the splash down, either at once or after a delay counted from the DisableSplash call, not
 * from when the splash appeared.
 */
#include "game/Features/UI/Splash/SplashPanel.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"

namespace Game::UI {

void SplashPanel::DisableSplash() {
    if (_canShowSplash) {
        HideAfterMinimum();
        return;
    }
    GetGameObject().SetActive(false);
}

Engine::Task SplashPanel::HideAfterMinimum() {
    // The object may be destroyed during the wait, so it is looked up again through this
    // reference.
    const Engine::Ref<Engine::GameObject> splash(GetGameObject());
    co_await GetTasks().Delay(_minSplashDuration);
    if (auto* object = splash.Get()) object->SetActive(false);
}

} // namespace Game::UI
