/*
 * Moves enemies from parallel arrays in which one slot index means the same enemy throughout, with
 * a map from transform id to slot. Slots below the count stay free of gaps: registration appends,
 * and removal moves the last entry into the hole and corrects its map entry, so a slot number is
 * no lasting name for an enemy. Each tick steps a position by the slot's velocity and then turns
 * toward that velocity; a direction change rewrites the velocity for the next tick. Initialize
 * must come before the first tick, which reads the time through the owner.
 */
#include "game/Features/EnemySystem/EnemyMovementManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/LookRotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/Features/EnemySystem/EnemyAnimator.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>

namespace Game::Features::EnemySystem::Src {

using Game::Main::BusSystem;

namespace {
// Below this squared speed a heading is too short to turn toward.
constexpr float kTurnSpeedSquared = 0.01f;
} // namespace

// Reserves room for every slot up front, so filling the registry does not rehash the map.
EnemyMovementManager::EnemyMovementManager() { _transformToIndexMap.reserve(CAPACITY); }

void EnemyMovementManager::Initialize(EnemyManager& enemyManager) {
    _enemyManager = &enemyManager;
    BusSystem::LevelLose.Subscribe(this, &EnemyMovementManager::Clear);
    SetMovementEnabledEvent.Subscribe(this, &EnemyMovementManager::SetMovementEnabled);
}

void EnemyMovementManager::Dispose() {
    BusSystem::LevelLose.Unsubscribe(this, &EnemyMovementManager::Clear);
    SetMovementEnabledEvent.Unsubscribe(this, &EnemyMovementManager::SetMovementEnabled);
}

std::uint64_t EnemyMovementManager::Key(Engine::ObjectId id) {
    // Generation goes in the high half and index in the low half: generation 2, index 7 gives 2 *
    // 4294967296 + 7 = 8589934599. A reused index with a new generation therefore gets a different
    // key. The cast comes before the shift so the generation bits are not lost.
    return (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
}

int EnemyMovementManager::SlotOf(const Engine::Transform& enemyTransform) const {
    const auto found = _transformToIndexMap.find(Key(enemyTransform.Id()));
    return found == _transformToIndexMap.end() ? -1 : found->second;
}

// Expects an enemy that has no entry yet, since the map holds one slot per transform. The velocity
// is used as given; the speeds are only stored here.
void EnemyMovementManager::RegisterEnemyMovementData(EnemyBehaviour& enemy, glm::vec3 position, glm::vec3 velocity,
                                                     float xSpeed, float zSpeed, float targetX,
                                                     float rotationSmoothing) {
    if (_enemyCount >= CAPACITY) return;
    const int slot = _enemyCount;
    MovementData& movement = _enemyMovementDatas[slot];
    movement.TargetX = targetX;
    movement.Position = position;
    movement.Velocity = velocity;
    movement.XSpeed = xSpeed;
    movement.ZSpeed = zSpeed;
    movement.IsMovementEnabled = true;

    RotationData& rotation = _enemyRotationDatas[slot];
    rotation.Yaw = 0.0f;
    rotation.Rotation = EnemyManager::GetSpawnRotation();
    rotation.SmoothingValue = rotationSmoothing;
    enemy.GetTransform().SetRotation(rotation.Rotation);

    _enemyTransforms[slot] = &enemy.GetTransform();
    _enemyRigidbodies[slot] = enemy.GetRigidbody();
    _transformToIndexMap[Key(enemy.GetTransform().Id())] = slot;
    ++_enemyCount;
}

void EnemyMovementManager::RemoveEnemyByTransform(const Engine::Transform& enemyTransform) {
    const int slot = SlotOf(enemyTransform);
    if (slot >= 0) RemoveEnemy(slot);
}

void EnemyMovementManager::RemoveEnemy(int slot) {
    if (slot < 0 || slot >= _enemyCount) return;
    // The handle keeps its id while the transform is being destroyed, so the key is still there.
    const std::uint64_t removed = Key(_enemyTransforms[slot].Id());
    const int last = _enemyCount - 1;
    // With four entries, removing slot 1 moves entry 3 into slot 1 and points its key there.
    // Removing the last entry needs no move, only the erase and the clearing below.
    if (slot != last) {
        _enemyMovementDatas[slot] = _enemyMovementDatas[last];
        _enemyRotationDatas[slot] = _enemyRotationDatas[last];
        _enemyTransforms[slot] = _enemyTransforms[last];
        _enemyRigidbodies[slot] = _enemyRigidbodies[last];
        _transformToIndexMap[Key(_enemyTransforms[slot].Id())] = slot;
    }
    _transformToIndexMap.erase(removed);
    _enemyTransforms[last] = nullptr;
    _enemyRigidbodies[last] = nullptr;
    --_enemyCount;
}

void EnemyMovementManager::FixedTick() {
    const float step = _enemyManager->GetTime().FixedDeltaTime();
    for (int slot = 0; slot < _enemyCount; ++slot) {
        MovementData& movement = _enemyMovementDatas[slot];
        if (!movement.IsMovementEnabled) continue;
        Engine::Transform* transform = _enemyTransforms[slot].Get();
        if (!transform) continue; // destroyed this frame; its entry goes when its destruction runs
        Engine::Rigidbody* body = _enemyRigidbodies[slot].Get();

        const glm::vec3 target = transform->Position() + movement.Velocity * step;
        if (body)
            body->MovePosition(target);
        else
            transform->SetPosition(target);

        // The limit is a speed of 0.1, as 0.1 * 0.1 = 0.01. It also keeps a zero velocity away
        // from normalize, which would divide by zero.
        if (glm::length2(movement.Velocity) <= kTurnSpeedSquared) continue;
        RotationData& rotation = _enemyRotationDatas[slot];
        const glm::quat heading = Engine::LookRotation(glm::normalize(movement.Velocity));
        // A smoothing value of 5 and a step of 0.02 turn the enemy a tenth of the remaining angle
        // each tick. The clamp stops a large product from overshooting the heading.
        const float share = std::clamp(rotation.SmoothingValue * step, 0.0f, 1.0f);
        // The turn starts from the transform's actual rotation, so the stored one is a result of
        // the tick and not an input to it.
        rotation.Rotation = glm::slerp(transform->Rotation(), heading, share);
        if (body)
            body->MoveRotation(rotation.Rotation);
        else
            transform->SetRotation(rotation.Rotation);
    }
}

void EnemyMovementManager::StopPhysics() {
    for (int slot = 0; slot < _enemyCount; ++slot) {
        Engine::Rigidbody* body = _enemyRigidbodies[slot].Get();
        if (!body) continue;
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(true);
    }
}

// The enemies themselves stay in the manager's list. Their later removal finds no slot here and
// does nothing.
void EnemyMovementManager::Clear(bool /*isLoseFromManualLeaveGame*/) {
    _enemyMovementDatas.fill({});
    _enemyRotationDatas.fill({});
    _enemyTransforms.fill(nullptr);
    _enemyRigidbodies.fill(nullptr);
    _transformToIndexMap.clear();
    _enemyCount = 0;
}

void EnemyMovementManager::UpdateMovementDirection(EnemyBehaviour& enemy, glm::vec3 newDirection) {
    const int slot = SlotOf(enemy.GetTransform());
    if (slot < 0) return;
    MovementData& movement = _enemyMovementDatas[slot];
    movement.TargetX = enemy.GetTransform().Position().x;
    // ZSpeed applies along whatever axis the direction points: (1, 0, 0) at ZSpeed 3 gives (3, 0,
    // 0). A direction longer than 1 raises the speed in proportion.
    movement.Velocity = newDirection * movement.ZSpeed;
    _enemyRotationDatas[slot].Rotation = Engine::LookRotation(newDirection);
}

bool EnemyMovementManager::GetMovementEnabled(const Engine::Transform& enemyTransform) const {
    const int slot = SlotOf(enemyTransform);
    return slot >= 0 && _enemyMovementDatas[slot].IsMovementEnabled;
}

void EnemyMovementManager::SetMovementEnabled(Engine::Transform* enemyTransform, bool isEnabled) {
    if (!enemyTransform) return;
    const int slot = SlotOf(*enemyTransform);
    if (slot < 0) return;
    _enemyMovementDatas[slot].IsMovementEnabled = isEnabled;
    // The registry keeps no EnemyBehaviour, so the animator is found by matching the transform's
    // address in the manager's list. That span includes empty slots, which the null check skips.
    for (const Engine::Ref<EnemyBehaviour>& enemy : _enemyManager->Enemies()) {
        const EnemyBehaviour* registered = enemy.Get();
        if (!registered || &registered->GetTransform() != enemyTransform) continue;
        if (EnemyAnimator* animator = registered->GetEnemyAnimator()) animator->SetRunAnimation(isEnabled);
        break;
    }
}

} // namespace Game::Features::EnemySystem::Src
