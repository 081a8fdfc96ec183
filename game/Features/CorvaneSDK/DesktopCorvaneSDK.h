#pragma once
#include "engine/io/AssetsFolder.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopStore.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"

#include <filesystem>
#include <memory>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Game::CorvaneSDK {

/// The "CorvaneSDK" object over the desktop simulators, with what its neighbours share with it.
struct DesktopCorvaneSDK {
    Engine::GameObject* object = nullptr;
    /// The container the remote values are copied onto, for its readers.
    std::shared_ptr<Firebase::RemoteDataContainer> remoteDataContainer;
    /// The simulators, as the facade was given them.
    std::shared_ptr<const Engine::Services::Services> services;
    /// The rewarded-video overlay a player watches or closes.
    std::shared_ptr<Engine::Services::DesktopAdMediation> adMediation;
    /// The store whose purchases wait for the player's answer.
    std::shared_ptr<Engine::Services::DesktopStore> store;
};

/// Adds the "CorvaneSDK" object to `scene`: the services facade and the game-analytics starter
/// over the desktop simulators, with the facade's settings and the authored remote values read
/// from `assetsFolder`, and the simulators' input from the "simulator" folder beside it; the
/// rewarded-video overlay a player watches or closes; the store sells the catalogue of
/// `assetsFolder`.
DesktopCorvaneSDK
CreateDesktopCorvaneSDK(Engine::Scene& scene,
                        const std::filesystem::path& assetsFolder = Engine::IO::LocateAssetsFolder());

} // namespace Game::CorvaneSDK
