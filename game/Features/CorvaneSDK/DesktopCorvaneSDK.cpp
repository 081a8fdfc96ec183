/*
 * Builds the desktop set of simulated services and places the facade, the analytics starter and
 * the ad overlay in a scene on top of them. The returned struct hands the same shared instances to
 * the caller, so that neighbours see the state the facade works on.
 */
#include "game/Features/CorvaneSDK/DesktopCorvaneSDK.h"

#include "engine/core/Scene.h"
#include "engine/services/desktop/DesktopAdOverlay.h"
#include "engine/services/desktop/DesktopServices.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/CorvaneSDK/GameAnalyticsSystem/GameAnalyticsInitializer.h"
#include "game/Features/CorvaneSDK/StoreCatalogue.h"

namespace Game::CorvaneSDK {

DesktopCorvaneSDK CreateDesktopCorvaneSDK(Engine::Scene& scene, const std::filesystem::path& assetsFolder) {
    Engine::Services::DesktopServicesOptions options;
    options.simulatorFolder = Engine::Services::SimulatorFolderBeside(assetsFolder);
    options.storeCatalogue = StoreCatalogue::Load(assetsFolder / StoreCatalogue::kAssetPath);
    Engine::Services::DesktopServices desktop = Engine::Services::MakeDesktopServices(scene.Tasks(), options);
    const std::shared_ptr<const Engine::Services::Services> services = desktop.bundle;
    // The facade gets this same container, so fetched values show up for whoever reads it through
    // the returned struct.
    auto remoteDataContainer =
        Firebase::RemoteDataContainer::LoadAuthored(assetsFolder / Firebase::RemoteDataContainer::kAssetPath);

    Engine::GameObject& object = scene.CreateObject("CorvaneSDK");
    // Needed only until the facade's constructor has copied the values.
    const auto settings = CorvaneSDKSettings::Load(assetsFolder / CorvaneSDKSettings::kAssetPath);
    object.AddComponent<CorvaneSDK>(services, *settings, remoteDataContainer);
    object.AddComponent<GameAnalyticsInitializer>(services);
    // Must come before the return, which moves desktop.adMediation away.
    Engine::Services::DesktopAdOverlay::Create(scene, desktop.adMediation);
    return DesktopCorvaneSDK{&object, std::move(remoteDataContainer), services, std::move(desktop.adMediation),
                             std::move(desktop.store)};
}

} // namespace Game::CorvaneSDK
