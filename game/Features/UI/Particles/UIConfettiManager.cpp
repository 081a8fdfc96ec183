/*
 * Starts confetti bursts and takes each one away after its delay. The static entry finds a scene's
 * manager and forwards to the instance method, which places a burst under the manager, counts it
 * and leaves its removal to RemoveLater. That count decides when the manager's object is switched
 * off.
 */
#include "game/Features/UI/Particles/UIConfettiManager.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UI {

void UIConfettiManager::SpawnConfettiIn(const Engine::Scene& scene) {
    if (auto* manager = scene.FindObjectOfType<UIConfettiManager>(true)) manager->SpawnConfettiAtIAPSuccess();
}

void UIConfettiManager::SpawnConfettiAtIAPSuccess() {
    if (!_successfulIAPConfettiRef) {
        Engine::Log::Warning("UIConfettiManager: it has no confetti template; no confetti is shown.");
        return;
    }
    UISystem::SetActiveIfNeeded(GetGameObject(), true);
    Engine::GameObject& confetti = _successfulIAPConfettiRef.Instantiate(GetScene(), &GetTransform());
    _successfulIAPConfetti = &confetti;
    // Bursts started at 0 s and 2 s take the count to 1, then 2, back to 1 at 3 s and to 0 at 5 s.
    ++_shownBursts;
    RemoveLater(Engine::Ref<Engine::GameObject>(&confetti));
}

Engine::Task UIConfettiManager::RemoveLater(Engine::Ref<Engine::GameObject> confetti) {
    co_await GetTasks().Delay(kBurstSeconds, _lifetime.Token());
    if (auto* burst = confetti.Get()) Engine::Destroy(*burst);
    // Only the last burst to end switches the manager off, so a newer one is never cut short.
    if (--_shownBursts == 0) UISystem::SetActiveIfNeeded(GetGameObject(), false);
}

} // namespace Game::UI
