#include "engine/services/desktop/DesktopServices.h"

#include "engine/io/DataFolder.h"
#include "engine/services/desktop/DesktopAnalyticsLog.h"
#include "engine/services/desktop/DesktopAttribution.h"
#include "engine/services/desktop/DesktopCrashReporting.h"
#include "engine/services/desktop/DesktopDependencyCheck.h"
#include "engine/services/desktop/DesktopGameAnalytics.h"
#include "engine/services/desktop/DesktopRemoteConfig.h"
#include "engine/services/desktop/DesktopReviewService.h"
#include "engine/services/desktop/DesktopSocialSdk.h"
#include "engine/services/desktop/DesktopTrackingAuthorization.h"
#include "engine/services/desktop/JsonLinesLog.h"

namespace Engine::Services {

// Replaces the last path component: "game/assets" gives "game/simulator". The path must not end in
// a separator, since parent_path() would then strip only that.
std::filesystem::path SimulatorFolderBeside(const std::filesystem::path& assetsFolder) {
    return assetsFolder.parent_path() / "simulator";
}

DesktopServices MakeDesktopServices(TaskScheduler& tasks, DesktopServicesOptions options) {
    const std::filesystem::path data = options.dataFolder.empty() ? IO::DataFolder::Path() : options.dataFolder;
    auto log = std::make_shared<JsonLinesLog>(data / JsonLinesLog::kFileName);
    auto ads = std::make_shared<DesktopAdMediation>(tasks, options.adTiming);
    auto store = std::make_shared<DesktopStore>(tasks, std::move(options.storeCatalogue));

    auto bundle = std::make_shared<Services>();
    bundle->platform = options.platform;
    bundle->socialSdk = std::make_shared<DesktopSocialSdk>(tasks);
    bundle->attribution = std::make_shared<DesktopAttribution>(log);
    bundle->adMediation = ads;
    bundle->dependencyCheck = std::make_shared<DesktopDependencyCheck>(tasks);
    bundle->remoteConfig = std::make_shared<DesktopRemoteConfig>(
        tasks, data / DesktopRemoteConfig::kFileName, options.simulatorFolder / DesktopRemoteConfig::kFileName);
    bundle->crashReporting = std::make_shared<DesktopCrashReporting>();
    bundle->analyticsLog = std::make_shared<DesktopAnalyticsLog>(log);
    bundle->gameAnalytics = std::make_shared<DesktopGameAnalytics>(log);
    bundle->trackingAuthorization = std::make_shared<DesktopTrackingAuthorization>(tasks);
    bundle->store = store;
    bundle->reviewService = std::make_shared<DesktopReviewService>(tasks);
    return DesktopServices{std::move(bundle), std::move(ads), std::move(store)};
}

} // namespace Engine::Services
