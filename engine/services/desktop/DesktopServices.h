#pragma once
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopStore.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {
class TaskScheduler;
}

namespace Engine::Services {

/// How the desktop simulators are set up.
struct DesktopServicesOptions {
    /// Where "analytics.log" and a player's "remote-config.json" live; empty means the data folder in use.
    std::filesystem::path dataFolder;
    /// Where the remote configuration simulator's shipped "remote-config.json" is read when the
    /// data folder has none (see SimulatorFolderBeside).
    std::filesystem::path simulatorFolder;
    Platform platform = Platform::Desktop;
    DesktopAdMediation::Timing adTiming;
    /// What the store sells, at what price.
    std::vector<StoreProduct> storeCatalogue;
};

/// The desktop simulators of every service, and the one a player acts on directly.
struct DesktopServices {
    std::shared_ptr<Services> bundle;
    /// The same ad-mediation simulator as in the bundle: the interface shows its rewarded-video
    /// overlay and forwards the player's watch or close to it.
    std::shared_ptr<DesktopAdMediation> adMediation;
    /// The same store simulator as in the bundle: the interface shows its confirm overlay and
    /// forwards the player's answer to it.
    std::shared_ptr<DesktopStore> store;
};

/// The simulators' own input, "simulator" beside `assetsFolder`: server-side values stand in for
/// outside services, so they are kept apart from the game's authored documents.
std::filesystem::path SimulatorFolderBeside(const std::filesystem::path& assetsFolder);

/// Builds the simulators over `tasks` (the scene's scheduler, which must outlive them).
DesktopServices MakeDesktopServices(TaskScheduler& tasks, DesktopServicesOptions options);

} // namespace Engine::Services
