#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/Features/HeroSystem/HeroData.h"

namespace Game::LevelSystem {
class Level;
} // namespace Game::LevelSystem

namespace Game::Features::EnemySystem::Src {
class EnemyBehaviour;
} // namespace Game::Features::EnemySystem::Src

namespace Game::Features::HeroSystem::Src {

/// The hero by the base: every cooldown it looks for enemies in a sphere around the manager, picks
/// the nearest few, plays its attack and, at the attack's release moment, fires one SpawnProjectile
/// per target through the event hub. Its stats come from the level's hero asset at the hero's level,
/// which each level load sets to the saved one.
/// Start-up does not initialise it, so in the game it stays idle.
class HeroManager : public Engine::Component {
public:
    using EnemyBehaviour = Game::Features::EnemySystem::Src::EnemyBehaviour;

    /// Colliders seen per look for targets; any beyond are ignored.
    static constexpr std::size_t kMaxResults = 100;

    /// The manager that woke last and still exists, or null.
    static HeroManager* Instance();
    /// Animator parameter ids: the "Attack" trigger and the "AttackSpeed" float.
    static const int Attack;
    static const int AttackSpeed;

    /// Subscribes to the level events (level change, level data, level loss).
    void Initialize();
    /// Unsubscribes what Initialize subscribed.
    void Dispose();

    /// The current level's hero asset, or null before level data came.
    ::HeroData* HeroData() const { return heroData.Get(); }
    /// The hero's level: a key of the asset's HeroStatsMap.
    int Level() const { return level; }
    /// Sets the hero's level and saves the asset's progress.
    void SetLevel(int lvl);
    /// Whether the asset has no stats for the level after the hero's.
    bool IsLevelMaxed() const;
    /// Raises the level by one, unless it is the top one, and saves the asset's progress.
    void LevelUp();

    /// The release moment of the attack: one SpawnProjectile per target, from the hero object's
    /// position, then back to idle. Called by the attack animation's event.
    void SpawnProjectile();

    /// The physics layers on which enemies are looked for.
    Engine::LayerMask EnemyLayer() const { return enemyLayer; }
    void SetEnemyLayer(Engine::LayerMask mask) { enemyLayer = mask; }
    /// The targets of the attack in progress.
    std::span<const Engine::Ref<EnemyBehaviour>> HitList() const { return hitList; }
    /// Whether an attack is playing and its release has not come yet.
    bool IsOnAnimation() const { return isOnAnimation; }
    /// The hero object built from the asset's template, or null.
    Engine::Transform* CurrentHero() const { return _currentHero.Get(); }

    static void Describe(Engine::Serialization::TypeBuilder<HeroManager>& type) {
        type.Field("enemyLayer", &HeroManager::_enemyLayerNames);
    }

protected:
    void Awake() override;
    void Update() override;
    /// Drops the subscriptions if Dispose was never called, so no handler outlives the manager.
    void OnDestroy() override;

private:
    void OnLevelLoad(int timelineIndex, int levelIndex);
    void OnSendCurrentLevelData(Game::LevelSystem::Level* currentLevel);
    void OnLevelLose(bool isLoseFromManualLeaveGame);

    void BuildHero();
    void DestroyHero();
    void LookForTargets(float attackRange);
    /// The stats of the hero's level, or null (reported once per level) when the table lacks it.
    const HeroStats* CurrentStats();

    Engine::Ref<::HeroData> heroData;
    int level = 0;
    Engine::LayerMask enemyLayer;
    float currentCooldown = 0.0f;
    std::vector<Engine::Ref<EnemyBehaviour>> enemiesInRange;
    std::vector<Engine::Ref<EnemyBehaviour>> hitList;
    Engine::Ref<Engine::Transform> _currentHero;
    bool _isInitialized = false;
    Engine::Ref<Engine::Animator> _animator;
    bool isOnAnimation = false;

    // The enemy layers as authored, by name; turned into enemyLayer when the manager wakes.
    std::vector<std::string> _enemyLayerNames;
    bool _subscribed = false;
    int _missingStatsReported = -1; // the level whose missing stats were last reported
};

} // namespace Game::Features::HeroSystem::Src
