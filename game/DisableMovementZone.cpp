/*
 * Works as a gate for enemies by listing the transforms inside and raising a movement event for
 * them. Entering adds a transform and stops it if the gate is closed; SetMovement stores the flag
 * and sends it to the whole list. Leaving only removes the entry and raises nothing. An entry can
 * go dead while listed, so it is resolved before use and swept out at the next exit.
 */
#include "game/DisableMovementZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyMovementManager.h"

#include <algorithm>

using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Features::EnemySystem::Src::EnemyMovementManager;

namespace {

/// The transform of the enemy that owns `collider`, or null when it is no enemy (or is going).
Engine::Transform* EnemyTransformOf(const Engine::Collider& collider) {
    if (!collider.IsAlive()) return nullptr;
    const auto* enemy = collider.GetGameObject().GetComponent<EnemyBehaviour>();
    return enemy ? &enemy->GetTransform() : nullptr;
}

} // namespace

void DisableMovementZone::SetMovement(bool value) {
    canPassBy = value;
    for (const Engine::Ref<Engine::Transform>& enemy : _enemies)
        if (Engine::Transform* alive = enemy.Get()) EnemyMovementManager::SetMovementEnabledEvent.Raise(alive, value);
}

void DisableMovementZone::OnTriggerEnter(Engine::Collider& other) {
    Engine::Transform* enemy = EnemyTransformOf(other);
    if (!enemy) return;
    // The same enemy can enter again through a second collider on its object; listing it once
    // gives one event per SetMovement.
    if (std::find(_enemies.begin(), _enemies.end(), Engine::Ref<Engine::Transform>(enemy)) == _enemies.end())
        _enemies.emplace_back(enemy);
    if (!canPassBy) EnemyMovementManager::SetMovementEnabledEvent.Raise(enemy, false);
}

void DisableMovementZone::OnTriggerExit(Engine::Collider& other) {
    // No enemy check is needed: the id of anything else matches no entry.
    const Engine::ObjectId gone = other.GetGameObject().GetTransform().Id();
    std::erase_if(_enemies, [gone](const Engine::Ref<Engine::Transform>& enemy) { return !enemy || enemy.Id() == gone; });
}

void DisableMovementZone::Describe(Engine::Serialization::TypeBuilder<DisableMovementZone>& type) {
    type.Field("canPassBy", &DisableMovementZone::canPassBy);
    type.Method("SetMovement", &DisableMovementZone::SetMovement);
}
