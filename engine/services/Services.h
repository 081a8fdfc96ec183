#pragma once
#include "engine/services/IAdMediation.h"
#include "engine/services/IAnalyticsLog.h"
#include "engine/services/IAttribution.h"
#include "engine/services/ICrashReporting.h"
#include "engine/services/IDependencyCheck.h"
#include "engine/services/IGameAnalytics.h"
#include "engine/services/IRemoteConfig.h"
#include "engine/services/IReviewService.h"
#include "engine/services/ISocialSdk.h"
#include "engine/services/IStore.h"
#include "engine/services/ITrackingAuthorization.h"
#include "engine/services/Platform.h"

#include <memory>

namespace Engine::Services {

/// The outside services one run of the game talks to, handed to the game's services facade: the
/// app fills it with the desktop simulators, tests with fakes. Every member is set.
struct Services {
    Platform platform = Platform::Desktop;
    std::shared_ptr<ISocialSdk> socialSdk;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IAdMediation> adMediation;
    std::shared_ptr<IDependencyCheck> dependencyCheck;
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<ICrashReporting> crashReporting;
    std::shared_ptr<IAnalyticsLog> analyticsLog;
    std::shared_ptr<IGameAnalytics> gameAnalytics;
    std::shared_ptr<ITrackingAuthorization> trackingAuthorization;
    std::shared_ptr<IStore> store;
    std::shared_ptr<IReviewService> reviewService;
};

} // namespace Engine::Services
