#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/WaveSystem/Wave.h"

namespace Engine {
class Scene;
}

namespace Game::LevelSystem {

/// Everything one play of a level needs: its scenery, its waves, the traps on offer and the hero,
/// base and energy assets. Shared by every age that lists it.
class Level : public Engine::Serialization::DataAsset {
public:
    /// The scenery template instantiated when the level loads.
    Engine::Serialization::TemplateRef<Environment::GameEnvironment> Environment;
    /// The waves in play order.
    std::vector<Engine::Ref<WaveSystem::Wave>> Waves;
    /// The traps on offer, in the order the trap manager builds them; each stands where its template places it.
    std::vector<Engine::Ref<Features::TrapSystem::Src::TrapDataScriptableObject>> TrapData;
    Engine::Ref<::HeroData> HeroData;
    Engine::Ref<Features::BaseSystem::Src::BaseData> BaseData;
    Engine::Ref<Features::EnergySystem::EnergyData> EnergyData;

    /// Makes the scenery in `scene` at the template's own placement and tells the enemies where
    /// they spawn and where their ground is.
    void OnCreate(Engine::Scene& scene);
    /// Destroys the scenery made by the last OnCreate (at the end of the frame).
    void RemoveEnvironment();
    /// The scenery made by the last OnCreate, while it exists.
    Environment::GameEnvironment* SpawnedEnvironment() const { return _spawnedEnvironment.Get(); }
    /// Every enemy of every wave of the level.
    int GetTotalEnemyCount() const;

    static void Describe(Engine::Serialization::TypeBuilder<Level>& type);

private:
    Engine::Ref<Environment::GameEnvironment> _spawnedEnvironment;
};

} // namespace Game::LevelSystem
