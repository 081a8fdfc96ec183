#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/EnemySystem/MovementData.h"
#include "game/Features/EnemySystem/RotationData.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace Engine {
class Rigidbody;
} // namespace Engine

namespace Game::Features::EnemySystem::Src {

class EnemyBehaviour;

/// The movement of the live enemies: one slot per registered enemy in parallel fixed arrays, found
/// by its transform. Each physics step of a running level it moves every enabled enemy's body by
/// its velocity and turns it smoothly toward where it walks. Owned and driven by EnemyManager.
class EnemyMovementManager {
public:
    static constexpr int CAPACITY = EnemyManager::ENEMY_CAP;

    /// Switches one enemy's movement (and its run animation) on or off.
    static inline constinit Engine::Event<Engine::Transform*, bool> SetMovementEnabledEvent{};

    EnemyMovementManager();
    EnemyMovementManager(const EnemyMovementManager&) = delete;
    EnemyMovementManager& operator=(const EnemyMovementManager&) = delete;

    /// Keeps its owner and subscribes to LevelLose and SetMovementEnabledEvent.
    void Initialize(EnemyManager& enemyManager);
    /// Unsubscribes both.
    void Dispose();

    /// A new entry facing the spawn point's rotation; dropped silently when the registry is full.
    void RegisterEnemyMovementData(EnemyBehaviour& enemy, glm::vec3 position, glm::vec3 velocity, float xSpeed,
                                   float zSpeed, float targetX, float rotationSmoothing);
    /// Removes the entry of that transform (swap with the last); nothing when it has none.
    void RemoveEnemyByTransform(const Engine::Transform& enemyTransform);
    /// One physics step: move and turn every enabled entry.
    void FixedTick();
    /// Stops and freezes every registered body (velocities zero, kinematic); entries stay.
    void StopPhysics();
    /// New heading `newDirection` (not normalised) at the entry's ZSpeed; nothing when not registered.
    void UpdateMovementDirection(EnemyBehaviour& enemy, glm::vec3 newDirection);
    /// Whether the transform has an entry whose movement is on.
    bool GetMovementEnabled(const Engine::Transform& enemyTransform) const;

    /// How many entries are registered.
    int Count() const { return _enemyCount; }
    /// The slot of a transform's entry, or -1.
    int SlotOf(const Engine::Transform& enemyTransform) const;
    /// Slot `slot`'s records and transform (slots 0 to Count() - 1 are meaningful).
    const MovementData& MovementAt(int slot) const { return _enemyMovementDatas.at(slot); }
    const RotationData& RotationAt(int slot) const { return _enemyRotationDatas.at(slot); }
    Engine::Transform* TransformAt(int slot) const { return _enemyTransforms.at(slot).Get(); }

private:
    void Clear(bool isLoseFromManualLeaveGame);
    void RemoveEnemy(int slot);
    void SetMovementEnabled(Engine::Transform* enemyTransform, bool isEnabled);
    static std::uint64_t Key(Engine::ObjectId id);

    EnemyManager* _enemyManager = nullptr;
    std::array<MovementData, CAPACITY> _enemyMovementDatas{};
    std::array<RotationData, CAPACITY> _enemyRotationDatas{};
    std::array<Engine::Ref<Engine::Transform>, CAPACITY> _enemyTransforms{};
    std::array<Engine::Ref<Engine::Rigidbody>, CAPACITY> _enemyRigidbodies{};
    std::unordered_map<std::uint64_t, int> _transformToIndexMap;
    int _enemyCount = 0;
};

} // namespace Game::Features::EnemySystem::Src
