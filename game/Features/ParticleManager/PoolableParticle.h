#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/ParticleManager/ParticleType.h"

namespace Game::Features::ParticleManager::Src {

using Game::Features::ParticleManager::ParticleType;

/// Sits on each pooled particle template and sends its system back to the pool of its kind once
/// the system reports that it has stopped (its stop action must be "Callback").
class PoolableParticle : public Engine::Component {
public:
    /// The pool this instance belongs to.
    ParticleType type = ParticleType::Hit;
    /// The system whose stop returns it; when left empty, the system on this object.
    Engine::Ref<Engine::ParticleSystem> instance;

    static void Describe(Engine::Serialization::TypeBuilder<PoolableParticle>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStopped(Engine::ParticleSystem& system);
};

} // namespace Game::Features::ParticleManager::Src
