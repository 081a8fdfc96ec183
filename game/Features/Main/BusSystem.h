#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/ObjectFwd.h"
#include "engine/math/Color32.h"
#include "game/Features/EnemySystem/MovementData.h"
#include "game/Features/EnemySystem/RotationData.h"
#include "game/Features/ParticleManager/ParticleType.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Game::LevelSystem {
class Level;
} // namespace Game::LevelSystem

namespace Game::TimelineSystem {
class Timeline;
} // namespace Game::TimelineSystem

namespace Game::Features::EnemySystem::Src {
class EnemyBehaviour;
} // namespace Game::Features::EnemySystem::Src

// The hub's events in declaration order: X(Name, (parameters), (arguments)). The one list from
// which the fields, the raisers and the name table are generated, so they cannot drift apart.
#define GAME_MAIN_BUS_EVENTS(X)                                                                                \
    /* the game finished booting */                                                                            \
    X(AppLoadComplete, (), ())                                                                                 \
    /* the player switched to the home screen */                                                               \
    X(HomeOpen, (), ())                                                                                        \
    /* the player switched to the shop */                                                                      \
    X(ShopOpen, (), ())                                                                                        \
    /* the player switched to the upgrade screen */                                                            \
    X(UpgradeOpen, (), ())                                                                                     \
    /* leaving a level for the menus; in-level state goes */                                                   \
    X(ReturnMenu, (), ())                                                                                      \
    /* load a level, by age and level index */                                                                 \
    X(LevelLoad, (int timelineIndex, int levelIndex), (timelineIndex, levelIndex))                             \
    /* the level that was just picked */                                                                       \
    X(SendCurrentLevelData, (Level* level), (level))                                                           \
    /* all ages plus the current one's index, sent after a level is picked */                                  \
    X(SendTimelineData, (std::span<Timeline* const> timelineManagerTimelines, int timelineIndex),              \
      (timelineManagerTimelines, timelineIndex))                                                               \
    /* play begins in the loaded level */                                                                      \
    X(LevelStart, (), ())                                                                                      \
    /* the level's final wave is cleared */                                                                    \
    X(LevelWin, (), ())                                                                                        \
    /* the level ended without a win; true for a restart or reload, false for a fall or leaving home */        \
    X(LevelLose, (bool isLoseFromManualLeaveGame), (isLoseFromManualLeaveGame))                                \
    /* where the new environment spawns its enemies */                                                         \
    X(SetEnemySpawnPoint, (Engine::Transform* spawnPoint), (spawnPoint))                                       \
    /* the wave with this zero-based index is about to begin */                                                \
    X(WaveLoad, (int currentWaveIndex), (currentWaveIndex))                                                    \
    /* a wave begins spawning; carries how many waves the level has */                                         \
    X(WaveStart, (int waveCount), (waveCount))                                                                 \
    /* the running wave has no enemy left */                                                                   \
    X(WaveEnd, (), ())                                                                                         \
    /* a new enemy, with its movement and turning records, lane x and tint */                                  \
    X(AddWaveElement,                                                                                          \
      (EnemyBehaviour* enemyBehaviour, MovementData movementData, RotationData rotationData, float targetX,    \
       Engine::Color32 color),                                                                                 \
      (enemyBehaviour, movementData, rotationData, targetX, color))                                            \
    /* an enemy was hurt at this point */                                                                      \
    X(EnemyDamaged, (glm::vec3 hitPosition), (hitPosition))                                                    \
    /* an enemy's object went away, for any reason */                                                          \
    X(EnemyKilled, (glm::vec3 position), (position))                                                           \
    /* a kill that pays gold */                                                                                \
    X(EnemyKilledWithGold, (glm::vec3 position, int gold), (position, gold))                                   \
    /* clear all living enemies */                                                                             \
    X(DestroyAllActiveEnemies, (), ())                                                                         \
    /* the base was hurt at this point */                                                                      \
    X(BaseDamaged, (glm::vec3 hitPosition), (hitPosition))                                                     \
    /* base health as a 0..1 fraction */                                                                       \
    X(BaseHealthChangedNormalized, (float normalizedHealth), (normalizedHealth))                               \
    /* base health and its ceiling */                                                                          \
    X(BaseHealthChanged, (float current, float max), (current, max))                                           \
    /* an enemy strikes the base for this much */                                                              \
    X(HitBase, (float damage), (damage))                                                                       \
    /* the base has fallen */                                                                                  \
    X(BaseKilled, (), ())                                                                                      \
    /* the hero shoots at an enemy */                                                                          \
    X(SpawnProjectile, (glm::vec3 spawnPosition, EnemyBehaviour* enemyBehaviour, float damage),                \
      (spawnPosition, enemyBehaviour, damage))                                                                 \
    /* show a pooled effect of a kind at a position */                                                         \
    X(SpawnParticle, (ParticleType type, glm::vec3 worldPosition, glm::quat rotation),                         \
      (type, worldPosition, rotation))                                                                         \
    /* a finished pooled effect going back to its pool */                                                      \
    X(ReturnParticle, (ParticleType type, Engine::ParticleSystem* instance), (type, instance))                 \
    /* the tutorial lets only its own buttons react */                                                         \
    X(OnlyAllowPreScriptedClicks, (), ())                                                                      \
    /* the tutorial gives input back */                                                                        \
    X(AllowAnyClicks, (), ())                                                                                  \
    /* an in-level upgrade card was pressed while the first tutorial runs */                                   \
    X(UpgradeCardInTutorial, (), ())                                                                           \
    /* between two waves, as the next begins */                                                                \
    X(ShowPowerupsBetweenWavesPopup, (), ())                                                                   \
    /* a wave is done spawning, or the powerups popup closed */                                                \
    X(ClosePowerupsBetweenWavesPopup, (), ())                                                                  \
    /* gem balance after a change */                                                                           \
    X(GemsChanged, (int value), (value))                                                                       \
    /* gold balance after a change */                                                                          \
    X(GoldChanged, (int value), (value))                                                                       \
    /* silver balance after a change */                                                                        \
    X(SilverChanged, (int value), (value))                                                                     \
    /* coins picked up so far in this level */                                                                 \
    X(CollectedCoinsChanged, (int value), (value))                                                             \
    /* the ages view opens */                                                                                  \
    X(ShowTimeline, (), ())

namespace Game::Main {

/// The static event hub through which features reach one another without holding references.
/// Each event is a public field (`BusSystem::LevelLoad.Subscribe(this, &T::OnLevelLoad)`) with a
/// raiser named `Call` plus the event's name taking the event's parameters in order
/// (`BusSystem::CallLevelLoad(timelineIndex, levelIndex)`). The lists live for the whole process
/// and nothing clears them: every subscriber removes its own handlers. Fields and raisers are
/// generated from GAME_MAIN_BUS_EVENTS above, where each event's meaning is noted.
class BusSystem {
public:
    using Level = Game::LevelSystem::Level;
    using Timeline = Game::TimelineSystem::Timeline;
    using EnemyBehaviour = Game::Features::EnemySystem::Src::EnemyBehaviour;
    using MovementData = Game::Features::EnemySystem::Src::MovementData;
    using RotationData = Game::Features::EnemySystem::Src::RotationData;
    using ParticleType = Game::Features::ParticleManager::ParticleType;

    BusSystem() = delete;

#define GAME_MAIN_BUS_DECLARE(name, parameters, arguments)                                                     \
    static inline constinit Engine::EventFor<void parameters> name{};                                          \
    static void Call##name parameters;
    GAME_MAIN_BUS_EVENTS(GAME_MAIN_BUS_DECLARE)
#undef GAME_MAIN_BUS_DECLARE

#define GAME_MAIN_BUS_NAME(name, parameters, arguments) std::string_view{#name},
    /// The events' names, in declaration order.
    static constexpr std::array kEventNames{GAME_MAIN_BUS_EVENTS(GAME_MAIN_BUS_NAME)};
#undef GAME_MAIN_BUS_NAME

    /// The names of the events that currently have at least one handler, in declaration order:
    /// after a scene is torn down this should be empty, or a subscription was leaked.
    static std::vector<std::string_view> EventsWithHandlers();
};

} // namespace Game::Main
