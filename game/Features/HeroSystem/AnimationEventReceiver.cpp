/*
 * Binds the animator's release event at start and hands each one to the hero manager.
 */
#include "game/Features/HeroSystem/AnimationEventReceiver.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

void AnimationEventReceiver::Start() {
    // Looked up in Start because the manager registers itself in Awake.
    _heroManager = Game::Features::HeroSystem::Src::HeroManager::Instance();
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->AddEventReceiver(kSpawnProjectileEvent, *this, &AnimationEventReceiver::SpawnProjectile);
    else
        Engine::Log::Warning("AnimationEventReceiver on \"" + Name() + "\" has no Animator beside it; it receives no events.");
}

void AnimationEventReceiver::SpawnProjectile() {
    // The manager can be absent, in which case the event is dropped.
    if (auto* heroManager = _heroManager.Get()) heroManager->SpawnProjectile();
}
