#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/TypeBuilder.h"

/// A hook on a splash effect kept for its authored wiring: it watches its system and clears its
/// `hit` flag when the system stops. Nothing reads the flag.
class SplashCollisionHandler : public Engine::Component {
public:
    /// The watched system; its stop action must be "Callback" for the stop to be seen.
    Engine::Ref<Engine::ParticleSystem> particle;
    bool hit = false;

    static void Describe(Engine::Serialization::TypeBuilder<SplashCollisionHandler>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStopped(Engine::ParticleSystem& system);
};
