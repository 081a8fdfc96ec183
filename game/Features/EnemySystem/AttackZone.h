#pragma once
#include "engine/core/Component.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
} // namespace Engine::Serialization

namespace Game::Features::EnemySystem::Src {

/// The volume in front of the base: an enemy arriving in it hits the base once, and is removed
/// when it leaves it on the far side.
class AttackZone : public Engine::Component {
public:
    static void Describe(Engine::Serialization::TypeBuilder<AttackZone>& type);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
};

} // namespace Game::Features::EnemySystem::Src
