#pragma once
#include "engine/services/Services.h"
#include "engine/services/fake/FakeAdMediation.h"
#include "engine/services/fake/FakeAnalyticsLog.h"
#include "engine/services/fake/FakeAttribution.h"
#include "engine/services/fake/FakeCrashReporting.h"
#include "engine/services/fake/FakeDependencyCheck.h"
#include "engine/services/fake/FakeGameAnalytics.h"
#include "engine/services/fake/FakeJournal.h"
#include "engine/services/fake/FakeRemoteConfig.h"
#include "engine/services/fake/FakeReviewService.h"
#include "engine/services/fake/FakeSocialSdk.h"
#include "engine/services/fake/FakeStore.h"
#include "engine/services/fake/FakeTrackingAuthorization.h"

#include <memory>

namespace Engine::Services {

/// One fake of every service over a scene's scheduler, sharing one journal. The fakes answer at
/// the update point of a later frame (one by default); `Bundle()` hands them out as the services
/// a game facade receives, while the test keeps scripting and inspecting them here.
class FakeServices {
public:
    explicit FakeServices(TaskScheduler& tasks, Platform platform = Platform::Android);

    /// A bundle of these fakes; every call makes a new bundle over the same fakes.
    std::shared_ptr<Services> Bundle() const;

    Platform platform;
    std::shared_ptr<FakeJournal> journal;
    std::shared_ptr<FakeSocialSdk> socialSdk;
    std::shared_ptr<FakeAttribution> attribution;
    std::shared_ptr<FakeAdMediation> adMediation;
    std::shared_ptr<FakeDependencyCheck> dependencyCheck;
    std::shared_ptr<FakeRemoteConfig> remoteConfig;
    std::shared_ptr<FakeCrashReporting> crashReporting;
    std::shared_ptr<FakeAnalyticsLog> analyticsLog;
    std::shared_ptr<FakeGameAnalytics> gameAnalytics;
    std::shared_ptr<FakeTrackingAuthorization> trackingAuthorization;
    std::shared_ptr<FakeStore> store;
    std::shared_ptr<FakeReviewService> reviewService;
};

} // namespace Engine::Services
