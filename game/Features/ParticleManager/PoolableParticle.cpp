#include "game/Features/ParticleManager/PoolableParticle.h"

#include "engine/core/GameObject.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::Features::ParticleManager::Src {

void PoolableParticle::Describe(Engine::Serialization::TypeBuilder<PoolableParticle>& type) {
    type.Field("type", &PoolableParticle::type);
    type.Field("instance", &PoolableParticle::instance);
}

void PoolableParticle::Awake() {
    if (!instance) instance = GetComponent<Engine::ParticleSystem>();
}

void PoolableParticle::OnEnable() {
    if (Engine::ParticleSystem* system = instance.Get()) system->Stopped.Subscribe(this, &PoolableParticle::OnStopped);
}

void PoolableParticle::OnDisable() {
    // Its system may be going in the same pass; its memory lasts until the end of the frame.
    if (Engine::ParticleSystem* system = instance.Unchecked())
        system->Stopped.Unsubscribe(this, &PoolableParticle::OnStopped);
}

void PoolableParticle::OnStopped(Engine::ParticleSystem&) {
    Game::Main::BusSystem::CallReturnParticle(type, instance.Get());
}

} // namespace Game::Features::ParticleManager::Src
