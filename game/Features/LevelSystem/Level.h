#pragma once
#include <vector>

#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/WaveSystem/Wave.h"

namespace Game::LevelSystem {

/// Everything one play of a level needs: its scenery, its waves, the traps on offer and the hero,
/// base and energy assets. Shared by every age that lists it.
class Level : public Engine::Serialization::DataAsset {
public:
    /// The scenery template instantiated when the level loads.
    Engine::Serialization::TemplateRef<> Environment;
    /// The waves in play order.
    std::vector<Engine::Ref<WaveSystem::Wave>> Waves;
    /// The traps in the order they are placed along the lane.
    std::vector<Engine::Ref<Features::TrapSystem::Src::TrapDataScriptableObject>> TrapData;
    Engine::Ref<::HeroData> HeroData;
    Engine::Ref<Features::BaseSystem::Src::BaseData> BaseData;
    Engine::Ref<Features::EnergySystem::EnergyData> EnergyData;

    static void Describe(Engine::Serialization::TypeBuilder<Level>& type) {
        type.Field("Environment", &Level::Environment);
        type.Field("Waves", &Level::Waves);
        type.Field("TrapData", &Level::TrapData);
        type.Field("HeroData", &Level::HeroData);
        type.Field("BaseData", &Level::BaseData);
        type.Field("EnergyData", &Level::EnergyData);
    }
};

} // namespace Game::LevelSystem
