/*
 * Translates physics contacts into enemy actions: entering calls Attack, leaving calls Despawn.
 * Trigger and solid contacts share EnemyOn, which finds the enemy from the object that made the
 * contact, and anything that isn't an enemy is ignored.
 */
#include "game/Features/EnemySystem/AttackZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"

namespace Game::Features::EnemySystem::Src {

namespace {

// On an exit the other party may be on its way out already; a dead one is left alone.
EnemyBehaviour* EnemyOn(const Engine::Object* party) {
    // The cast gives null for a null party, so a collision without a rigidbody ends here. IsAlive
    // is tested before GetGameObject so that a dead component is never asked for its object.
    const auto* component = dynamic_cast<const Engine::Component*>(party);
    if (!component || !component->IsAlive()) return nullptr;
    return component->GetGameObject().GetComponent<EnemyBehaviour>();
}

} // namespace

void AttackZone::OnTriggerEnter(Engine::Collider& other) {
    if (EnemyBehaviour* enemy = EnemyOn(&other)) enemy->Attack();
}

void AttackZone::OnTriggerExit(Engine::Collider& other) {
    if (EnemyBehaviour* enemy = EnemyOn(&other)) enemy->Despawn();
}

void AttackZone::OnCollisionEnter(const Engine::Collision& collision) {
    if (EnemyBehaviour* enemy = EnemyOn(collision.rigidbody)) enemy->Attack();
}

void AttackZone::OnCollisionExit(const Engine::Collision& collision) {
    if (EnemyBehaviour* enemy = EnemyOn(collision.rigidbody)) enemy->Despawn();
}

void AttackZone::Describe(Engine::Serialization::TypeBuilder<AttackZone>& /*type*/) {}

} // namespace Game::Features::EnemySystem::Src
