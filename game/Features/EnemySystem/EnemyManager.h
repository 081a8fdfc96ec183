#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "game/Features/EnemySystem/MovementData.h"
#include "game/Features/EnemySystem/RotationData.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <random>
#include <span>

namespace Engine {
class TaskScheduler;
namespace Serialization {
template <class T>
class TypeBuilder;
} // namespace Serialization
} // namespace Engine

namespace Game::Features::EnemySystem::Src {

class EnemyBehaviour;
class EnemyMovementManager;

/// The live enemies of a level, at most ENEMY_CAP at once, in registration order. Registers each
/// enemy a wave spawns (tint, parent, movement entry), drives the movement registry on every physics
/// step while a level runs, removes enemies as they go, destroys them all on the way back to the
/// menu, and makes them celebrate when the level is lost. Also holds the level's enemy spawn point.
class EnemyManager : public Engine::Component {
public:
    static constexpr int ENEMY_CAP = 250;

    /// Removes one transform's movement entry; nothing in the game raises it.
    static inline constinit Engine::Event<Engine::Transform*> RemoveEnemyMovement{};

    EnemyManager();
    ~EnemyManager() override;

    /// Stores the enemy spawn point of the current level environment (also the SetEnemySpawnPoint handler).
    static void SetEnemySpawnPoint(Engine::Transform* obj);
    /// The spawn point's world position; the origin, with an error, when no spawn point is set.
    static glm::vec3 GetNextSpawnPosition();
    /// The spawn point's world rotation; identity, with an error, when no spawn point is set.
    static glm::quat GetSpawnRotation();
    /// Forgets the spawn point.
    static void ResetStatics();

    /// Removes `enemy` keeping the others' order, and its movement entry (even when not registered).
    void Remove(EnemyBehaviour& enemy);
    /// All ENEMY_CAP slots: the registered enemies first, in registration order, then empty slots.
    std::span<const Engine::Ref<EnemyBehaviour>> Enemies() const;
    /// How many enemies are registered.
    int EnemyCount() const { return _enemyCount; }
    /// The movement registry (made when the component starts; null before).
    EnemyMovementManager* GetEnemyMovementManager() const { return _enemyMovementManager.get(); }
    /// From LevelStart until LevelLose: the movement tick runs.
    bool IsGameRunning() const { return _isGameRunning; }

    /// No authored fields: the manager is placed in the scene as it is.
    static void Describe(Engine::Serialization::TypeBuilder<EnemyManager>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnLevelStart();
    void OnReturnMenu();
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnAddWaveElement(EnemyBehaviour* enemyBehaviour, MovementData movementData, RotationData rotationData,
                          float targetX, Engine::Color32 color);
    void OnDestroyAllActiveEnemies();
    static void OnSetEnemySpawnPoint(Engine::Transform* spawnPoint);
    void OnRemoveEnemyMovement(Engine::Transform* enemyTransform);

    void RegisterEnemy(EnemyBehaviour& enemy, const MovementData& movementData, const RotationData& rotationData,
                       float targetX, Engine::Color32 color);
    void DestroyAll();
    static Engine::Task PlayCelebrateWithDelay(Engine::TaskScheduler& tasks, Engine::Ref<EnemyBehaviour> enemy,
                                               float delay, Engine::CancellationToken token);

    static Engine::Ref<Engine::Transform> _spawnTransform;

    std::array<Engine::Ref<EnemyBehaviour>, ENEMY_CAP> _enemies{};
    int _enemyCount = 0;
    bool _isGameRunning = false;
    std::unique_ptr<EnemyMovementManager> _enemyMovementManager;
    Engine::CancellationSource _celebrateCts;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace Game::Features::EnemySystem::Src
