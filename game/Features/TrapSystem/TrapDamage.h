#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"

namespace Game::Features::TrapSystem::Src {

/// A trigger volume on a trap's damaging part: each enemy entering it takes the trap's damage once,
/// as the damage stands at that moment, and again only after it has left and come back.
class TrapDamage : public Engine::Component {
public:
    /// The colliders inside the volume that have been hit, by handle: a collider that went away
    /// never stands for a new one made in its place.
    const std::vector<Engine::Ref<Engine::Collider>>& DamagedColliders() const { return _damagedColliders; }

    static void Describe(Engine::Serialization::TypeBuilder<TrapDamage>& type);

protected:
    /// Makes the object's collider a trigger (adding a unit box when it has none) and any rigid
    /// body on it kinematic without gravity, so the volume reports enemies and pushes nothing.
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool Contains(const Engine::Ref<Engine::Collider>& collider) const;

    Engine::Ref<TrapBehaviour> _trapBehaviour;
    std::vector<Engine::Ref<Engine::Collider>> _damagedColliders;
    bool _warnedNoTrap = false;
};

} // namespace Game::Features::TrapSystem::Src
