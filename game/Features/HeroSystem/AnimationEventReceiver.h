#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/HeroSystem/HeroManager.h"

/// Sits on the hero's animated object and passes the attack clip's release event on to the hero
/// manager. It answers the animator's "SpawnProjectile" event on its own object.
class AnimationEventReceiver : public Engine::Component {
public:
    /// The animator event it answers.
    static constexpr const char* kSpawnProjectileEvent = "SpawnProjectile";

    /// Forwards the release moment to the hero manager found when this component started.
    void SpawnProjectile();

    static void Describe(Engine::Serialization::TypeBuilder<AnimationEventReceiver>& type) {
        type.Method("SpawnProjectile", &AnimationEventReceiver::SpawnProjectile);
    }

protected:
    /// Takes the hero manager and binds the release event of the animator on this object.
    void Start() override;

private:
    Engine::Ref<Game::Features::HeroSystem::Src::HeroManager> _heroManager;
};
