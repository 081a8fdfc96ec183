#include "game/GameTypes.h"

#include "engine/serialization/TypeRegistry.h"
#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/WaveSystem/Wave.h"

namespace Game {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& types = Engine::Serialization::TypeRegistry::Global();

    types.AddAsset<HeroData>("HeroData");
    types.AddAsset<Features::TrapSystem::Src::TrapDataScriptableObject>("TrapDataScriptableObject");
    types.AddAsset<Features::EnergySystem::EnergyData>("EnergyData");
    types.AddAsset<Features::BaseSystem::Src::BaseData>("BaseData");
    types.AddAsset<WaveSystem::Wave>("Wave");
    types.AddAsset<LevelSystem::Level>("Level");
    types.AddAsset<TimelineSystem::Timeline>("Timeline");
    types.AddComponent<TimelineSystem::TimelineManager>("TimelineManager");
    types.AddComponent<Environment::GameEnvironment>("GameEnvironment");

    // Enemies.

    // Particles and ambient effects.

    // Health bars and the base.

    // Traps.

    // Coins.

    // Publisher services: the facade's settings and the remote values' authored defaults.
    types.AddAsset<CorvaneSDK::CorvaneSDKSettings>(std::string(CorvaneSDK::CorvaneSDKSettings::kTypeName));
    types.AddAsset<CorvaneSDK::Firebase::RemoteDataContainer>(
        std::string(CorvaneSDK::Firebase::RemoteDataContainer::kTypeName));
}

} // namespace Game
