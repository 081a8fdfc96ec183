/*
 * Turns trigger contacts into damage on enemies. Awake prepares the collider and body,
 * OnTriggerEnter finds the enemy behind a collider and hurts it, and OnTriggerExit forgets the
 * collider so that its next entry counts again. The list of held colliders is the memory shared by
 * the two handlers.
 */
#include "game/Features/TrapSystem/TrapDamage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"

namespace Game::Features::TrapSystem::Src {

namespace {

/// The enemy a collider belongs to: on the collider's own object, else on its body's object.
EnemySystem::Src::EnemyBehaviour* EnemyOf(const Engine::Collider& collider) {
    if (auto* enemy = collider.GetComponent<EnemySystem::Src::EnemyBehaviour>()) return enemy;
    // An enemy may carry its colliders on child objects, in which case the behaviour is found
    // through the rigid body they are attached to.
    if (const Engine::Rigidbody* body = collider.AttachedRigidbody())
        return body->GetComponent<EnemySystem::Src::EnemyBehaviour>();
    return nullptr;
}

} // namespace

void TrapDamage::Awake() {
    Engine::Collider* collider = GetComponent<Engine::Collider>();
    if (!collider) collider = &GetGameObject().AddComponent<Engine::BoxCollider>();
    collider->SetIsTrigger(true);
    if (Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
}

void TrapDamage::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Ref<Engine::Collider> entered(other);
    if (Contains(entered)) return;
    EnemySystem::Src::EnemyBehaviour* enemy = EnemyOf(other);
    // Tested before anything is recorded, so colliders of other objects and of dead enemies never
    // enter the list.
    if (!enemy || !enemy->IsAlive()) return;
    const TrapBehaviour* trap = _trapBehaviour.Get();
    if (!trap) {
        if (!_warnedNoTrap)
            Engine::Log::Warning("The damage volume \"" + GetGameObject().Name() + "\" names no TrapBehaviour; it hurts nobody.");
        _warnedNoTrap = true;
        // Leaves without recording the collider, as no damage was dealt; the flag keeps the
        // warning to one per volume.
        return;
    }
    // Handles of colliders that went away without an exit are dropped on the way.
    std::erase_if(_damagedColliders, [](const Engine::Ref<Engine::Collider>& held) { return !held.Alive(); });
    // Recorded before the damage is dealt, so a repeated enter raised during the hit would find
    // the collider already held.
    _damagedColliders.push_back(entered);
    enemy->Damage(trap->GetDamage());
}

void TrapDamage::OnTriggerExit(Engine::Collider& other) {
    std::erase(_damagedColliders, Engine::Ref<Engine::Collider>(other));
}

bool TrapDamage::Contains(const Engine::Ref<Engine::Collider>& collider) const {
    return std::find(_damagedColliders.begin(), _damagedColliders.end(), collider) != _damagedColliders.end();
}

void TrapDamage::Describe(Engine::Serialization::TypeBuilder<TrapDamage>& type) {
    type.Field("_trapBehaviour", &TrapDamage::_trapBehaviour);
}

} // namespace Game::Features::TrapSystem::Src
