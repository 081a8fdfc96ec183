#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/BaseSystem/BaseStats.h"

namespace Game::LevelSystem {
class Level;
} // namespace Game::LevelSystem

namespace Game::Features::BaseSystem::Src {

/// The player's base in the scene: takes each level's base data, holds the base's health and
/// level, loses health when enemies hit it (with a shake), heals over time when its stats allow,
/// reports every change through the event hub and loses the level when the health reaches zero.
/// When the base data names a template, one instance of it stands under this object per level.
class BaseManager final : public Engine::Component {
public:
    /// Subscribes the level events; called once by the start-up object.
    void Initialize();
    /// Removes the level subscriptions; called once at tear-down.
    void Dispose();

    /// Takes level `lvl` at its full health and saves the base's progress.
    void SetLevel(std::int32_t lvl);
    /// Whether the base is at the top level of its stats.
    bool IsLevelMaxed() const;
    /// The next level at full health, unless at the top.
    void LevelUp();
    /// The level below (nothing below the smallest 32-bit index); the health is kept, but no more
    /// than the lower maximum.
    void LevelDown();
    /// Health so high that no level can be lost (a developer cheat).
    void GodMode();
    /// Adds up to `healValue` health, never past the maximum; reports nothing.
    void Heal(float healValue);

    std::int32_t Level() const { return level; }
    Game::Features::BaseSystem::Src::BaseData* BaseData() const { return baseData.Get(); }
    float Health() const { return health; }
    /// A heal routine is running.
    bool IsHealing() const { return isHealing; }
    /// The model standing for the current level, or null.
    Engine::Transform* CurrentBase() const { return _currentBase.Get(); }

    static void Describe(Engine::Serialization::TypeBuilder<BaseManager>& type);

    /// The holder of the base's health bar, placed at the level scenery's health-bar anchor, for
    /// models without a BaseHealthBar of their own (one that has one places its own instead).
    Engine::Ref<Engine::Transform> healthTransform;
    /// Receives the health as text whenever a hit or a level change reports it.
    Engine::Serialization::AuthoredEvent<std::string> OnHealthChangedStr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelLoad(int timelineIndex, int levelIndex);
    void OnLevelWin();
    void OnSendCurrentLevelData(Game::LevelSystem::Level* levelAsset);
    /// A hit of `damage` (from HitBase).
    void Damage(float damage);

    void ApplyLevelAtFullHealth();
    /// Makes this level's model; answers its own health bar's transform, if it has one.
    Engine::Transform* ShowBase(const Game::Features::BaseSystem::Src::BaseData& data);
    /// Puts `holder` just above the scenery's health-bar anchor.
    void PlaceHealthBar(const Game::LevelSystem::Level& levelAsset, Engine::Transform* holder);
    void HitAnimation();
    void DestroyBase();
    bool CanHeal() const;
    void StartHealing();
    Engine::Task HealOverTimeRoutine(Engine::CancellationToken token);
    void StopHealing();

    const BaseStats& CurrentLevelStats() const;
    float MaxHealth() const { return CurrentLevelStats().MaxHealth; }
    float NormalizedHealth() const;
    void ReportMissingStats() const;

    Engine::Ref<Game::Features::BaseSystem::Src::BaseData> baseData;
    float health = 100.0f;
    glm::vec3 defaultPosition{0.0f};
    bool isHealing = false;
    std::int32_t level = 0;
    Engine::Ref<Engine::Transform> _currentBase;
    bool _isInitialized = false;
    Engine::CancellationSource _healing;
};

} // namespace Game::Features::BaseSystem::Src
