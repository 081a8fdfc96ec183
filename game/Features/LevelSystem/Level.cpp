/*
 * Builds and tears down a level's scenery, counts its enemies and declares how its authored fields
 * are read and checked. Creation keeps a reference to the new scenery, which removal later uses to
 * destroy it, and passes the scenery's enemy spawn point to the event hub and the enemy code. Only
 * one reference is held, so old scenery has to be removed before the same level is created again.
 */
#include "game/Features/LevelSystem/Level.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::LevelSystem {

using Features::EnemySystem::Src::EnemyBehaviour;
using Features::EnemySystem::Src::EnemyManager;

void Level::OnCreate(Engine::Scene& scene) {
    // Without a template nothing is announced, so no spawn point is sent for this level.
    if (!Environment) {
        Engine::Log::Error("Level " + AssetPath() + " has no Environment to make.");
        return;
    }
    Environment::GameEnvironment& environment = Environment.Instantiate(scene);
    _spawnedEnvironment = Engine::Ref<Environment::GameEnvironment>(&environment);
    Engine::Transform* spawnPoint = environment.EnemySpawnPoint.Get();
    Main::BusSystem::CallSetEnemySpawnPoint(spawnPoint);
    EnemyManager::SetEnemySpawnPoint(spawnPoint);
    // A null spawn point is still passed on above; only the particle height needs its position, so
    // that is skipped.
    if (spawnPoint) EnemyBehaviour::SetParticleYLevel(spawnPoint->Position().y);
}

void Level::RemoveEnvironment() {
    if (auto* environment = _spawnedEnvironment.Get()) Engine::Destroy(environment->GetGameObject());
}

int Level::GetTotalEnemyCount() const {
    // Empty entries add nothing: waves of 5 and 7 enemies with an empty entry between them give
    // 12.
    int count = 0;
    for (const auto& wave : Waves)
        if (wave) count += wave->EnemyCount();
    return count;
}

void Level::Describe(Engine::Serialization::TypeBuilder<Level>& type) {
    type.Field("Environment", &Level::Environment).Required();
    type.Field("Waves", &Level::Waves);
    type.Field("TrapData", &Level::TrapData);
    type.Field("HeroData", &Level::HeroData);
    type.Field("BaseData", &Level::BaseData);
    type.Field("EnergyData", &Level::EnergyData);
    // An empty string means there is nothing to report.
    type.Warn("HeroData", [](const Level& level) -> std::string { return level.HeroData ? "" : "is not set; no hero fights in the level"; });
    type.Warn("BaseData", [](const Level& level) -> std::string {
        return level.BaseData ? "" : "is not set; the level has no base of its own and keeps the previous one's";
    });
    type.Warn("EnergyData", [](const Level& level) -> std::string {
        return level.EnergyData ? "" : "is not set; the energy supply does not fill in the level";
    });
    // The level is won after its last wave: without one it could never end.
    type.Check([](const Level& level) -> std::string {
        return level.Waves.empty() ? "a level needs at least one wave in Waves" : "";
    });
}

} // namespace Game::LevelSystem
