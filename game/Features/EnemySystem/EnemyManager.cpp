/*
 * Turns bus events into changes to an ordered list of live enemies. A wave element is parented,
 * tinted, listed and handed to the movement registry made in Start, which FixedUpdate then ticks
 * while the level runs. The list and the registry keep separate records, so a removal updates
 * both: the list shifts to keep its order, and the registry does its own lookup by transform. A
 * loss stops movement and starts delayed celebrations that share one cancellation source.
 */
#include "game/Features/EnemySystem/EnemyManager.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyAnimator.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyMovementManager.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::Features::EnemySystem::Src {

using Game::Main::BusSystem;

namespace {
// Each enemy starts cheering at its own moment after a loss, so the crowd does not move as one.
constexpr float kCelebrateDelayMin = 0.1f;
constexpr float kCelebrateDelayMax = 0.2f;
// Every enemy walks forward along the lane until a direction marker turns it.
constexpr glm::vec3 kStartVelocity(0.0f, 0.0f, 1.0f);
} // namespace

Engine::Ref<Engine::Transform> EnemyManager::_spawnTransform;

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// EnemyMovementManager type, which the header only forward declares.
EnemyManager::EnemyManager() = default;
EnemyManager::~EnemyManager() = default;

void EnemyManager::SetEnemySpawnPoint(Engine::Transform* obj) { _spawnTransform = obj; }

glm::vec3 EnemyManager::GetNextSpawnPosition() {
    if (Engine::Transform* spawn = _spawnTransform.Get()) return spawn->Position();
    Engine::Log::Error("Enemy spawn point is not set; spawning at the origin");
    return glm::vec3(0.0f);
}

glm::quat EnemyManager::GetSpawnRotation() {
    if (Engine::Transform* spawn = _spawnTransform.Get()) return spawn->Rotation();
    Engine::Log::Error("Enemy spawn point is not set; spawning with no rotation");
    // glm takes w first, so this is the identity rotation.
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void EnemyManager::Describe(Engine::Serialization::TypeBuilder<EnemyManager>& /*type*/) {}

void EnemyManager::ResetStatics() { _spawnTransform = nullptr; }

std::span<const Engine::Ref<EnemyBehaviour>> EnemyManager::Enemies() const { return _enemies; }

void EnemyManager::OnEnable() {
    BusSystem::LevelStart.Subscribe(this, &EnemyManager::OnLevelStart);
    BusSystem::ReturnMenu.Subscribe(this, &EnemyManager::OnReturnMenu);
    BusSystem::LevelLose.Subscribe(this, &EnemyManager::OnLevelLose);
    BusSystem::AddWaveElement.Subscribe(this, &EnemyManager::OnAddWaveElement);
    BusSystem::DestroyAllActiveEnemies.Subscribe(this, &EnemyManager::OnDestroyAllActiveEnemies);
    // The spawn point handler is static and so is subscribed without an instance; OnDisable has to
    // unsubscribe it in the same form.
    BusSystem::SetEnemySpawnPoint.Subscribe(&EnemyManager::OnSetEnemySpawnPoint);
    RemoveEnemyMovement.Subscribe(this, &EnemyManager::OnRemoveEnemyMovement);
}

void EnemyManager::OnDisable() {
    BusSystem::LevelStart.Unsubscribe(this, &EnemyManager::OnLevelStart);
    BusSystem::ReturnMenu.Unsubscribe(this, &EnemyManager::OnReturnMenu);
    BusSystem::LevelLose.Unsubscribe(this, &EnemyManager::OnLevelLose);
    BusSystem::AddWaveElement.Unsubscribe(this, &EnemyManager::OnAddWaveElement);
    BusSystem::DestroyAllActiveEnemies.Unsubscribe(this, &EnemyManager::OnDestroyAllActiveEnemies);
    BusSystem::SetEnemySpawnPoint.Unsubscribe(&EnemyManager::OnSetEnemySpawnPoint);
    RemoveEnemyMovement.Unsubscribe(this, &EnemyManager::OnRemoveEnemyMovement);
}

void EnemyManager::Start() {
    EnemyBehaviour::SetEnemyManager(this);
    _celebrateCts = Engine::CancellationSource();
    _enemyMovementManager = std::make_unique<EnemyMovementManager>();
    _enemyMovementManager->Initialize(*this);
}

void EnemyManager::OnDestroy() {
    // Dispose takes the registry's handlers off the static events before the unique_ptr frees it;
    // otherwise a later event would call into a destroyed object. The pointer is null if Start
    // never ran.
    if (_enemyMovementManager) _enemyMovementManager->Dispose();
    _celebrateCts.Cancel();
}

void EnemyManager::FixedUpdate() {
    if (_isGameRunning && _enemyMovementManager) _enemyMovementManager->FixedTick();
}

void EnemyManager::OnLevelStart() { _isGameRunning = true; }

void EnemyManager::OnReturnMenu() { DestroyAll(); }

void EnemyManager::OnDestroyAllActiveEnemies() {
    _celebrateCts.Cancel();
    // A cancelled source stays cancelled; the next loss's celebrations need a fresh one.
    _celebrateCts = Engine::CancellationSource();
    DestroyAll();
}

void EnemyManager::OnSetEnemySpawnPoint(Engine::Transform* spawnPoint) { SetEnemySpawnPoint(spawnPoint); }

void EnemyManager::OnRemoveEnemyMovement(Engine::Transform* enemyTransform) {
    if (enemyTransform && _enemyMovementManager) _enemyMovementManager->RemoveEnemyByTransform(*enemyTransform);
}

void EnemyManager::OnAddWaveElement(EnemyBehaviour* enemyBehaviour, MovementData movementData,
                                    RotationData rotationData, float targetX, Engine::Color32 color) {
    if (enemyBehaviour) RegisterEnemy(*enemyBehaviour, movementData, rotationData, targetX, color);
}

void EnemyManager::RegisterEnemy(EnemyBehaviour& enemy, const MovementData& movementData,
                                 const RotationData& rotationData, float targetX, Engine::Color32 color) {
    // The cap equals the registry's CAPACITY, so an enemy accepted here is not turned away there
    // for lack of room while both counts agree.
    if (_enemyCount >= ENEMY_CAP) {
        Engine::Log::Warning("Maximum enemy count reached!");
        // Left in the scene it would stand unmoved forever and its wave could never end; destroyed,
        // it is counted as gone like any other.
        Engine::Destroy(enemy.GetGameObject());
        return;
    }
    enemy.GetTransform().SetParent(&GetTransform(), true);
    enemy.Initialize(color);
    _enemies[_enemyCount] = &enemy;
    // Before Start there is no registry, and the enemy is then listed without a movement entry.
    // The position is read after the reparenting above.
    if (_enemyMovementManager)
        _enemyMovementManager->RegisterEnemyMovementData(enemy, enemy.GetTransform().Position(), kStartVelocity,
                                                         movementData.XSpeed, movementData.ZSpeed, targetX,
                                                         rotationData.SmoothingValue);
    ++_enemyCount;
}

// Closes the gap by shifting later enemies down one slot: with A, B, C, D listed, removing B gives
// A, C, D and an empty fourth slot, and the count drops from 4 to 3.
void EnemyManager::Remove(EnemyBehaviour& enemy) {
    int found = -1;
    for (int slot = 0; slot < _enemyCount; ++slot)
        if (_enemies[slot].Id() == enemy.Id()) {
            found = slot;
            break;
        }
    // Comes before the early return so that an enemy already dropped from the list, as after
    // DestroyAll, still loses its movement entry.
    OnRemoveEnemyMovement(&enemy.GetTransform());
    if (found < 0) return;
    for (int slot = found; slot + 1 < _enemyCount; ++slot) _enemies[slot] = _enemies[slot + 1];
    _enemies[_enemyCount - 1] = nullptr;
    --_enemyCount;
}

// Empties the list without touching the movement registry; those entries go through Remove or the
// registry's own Clear.
void EnemyManager::DestroyAll() {
    for (int slot = 0; slot < _enemyCount; ++slot) {
        if (EnemyBehaviour* enemy = _enemies[slot].Get()) Engine::Destroy(enemy->GetGameObject());
        _enemies[slot] = nullptr;
    }
    _enemyCount = 0;
}

void EnemyManager::OnLevelLose(bool /*isLoseFromManualLeaveGame*/) {
    _isGameRunning = false;
    // StopPhysics reaches bodies through the registry's entries, and the registry's Clear answers
    // this same event, so only entries not yet cleared can be frozen.
    if (_enemyMovementManager) _enemyMovementManager->StopPhysics();
    std::uniform_real_distribution<float> delays(kCelebrateDelayMin, kCelebrateDelayMax);
    for (int slot = 0; slot < _enemyCount; ++slot)
        PlayCelebrateWithDelay(GetTasks(), _enemies[slot], delays(_random), _celebrateCts.Token());
}

// Parameters are taken by value, apart from the scheduler, because the coroutine outlives the loop
// that starts it. Its own handle to the enemy is unaffected when list slots shift or empty during
// the wait.
Engine::Task EnemyManager::PlayCelebrateWithDelay(Engine::TaskScheduler& tasks, Engine::Ref<EnemyBehaviour> enemy,
                                                  float delay, Engine::CancellationToken token) {
    co_await tasks.Delay(delay, token);
    // Resolved only after the delay, since the enemy may have been destroyed in the meantime.
    EnemyBehaviour* alive = enemy.Get();
    if (!alive) co_return;
    if (EnemyAnimator* animator = alive->GetEnemyAnimator()) animator->Celebrate();
}

} // namespace Game::Features::EnemySystem::Src
