/*
 * Builds a set of fakes around one journal and one scheduler, then packs them into the Services
 * bundle a game receives. The bundle points at the same objects, so scripting a fake here also
 * changes how bundles handed out earlier behave.
 */
#include "engine/services/fake/FakeServices.h"

namespace Engine::Services {

// Members are initialized in the order the class declares them, not the order written here. The
// journal must stay declared ahead of the fakes, since each is passed its pointer.
FakeServices::FakeServices(TaskScheduler& tasks, Platform platform)
    : platform(platform),
      journal(std::make_shared<FakeJournal>()),
      socialSdk(std::make_shared<FakeSocialSdk>(tasks, journal)),
      attribution(std::make_shared<FakeAttribution>(journal)),
      adMediation(std::make_shared<FakeAdMediation>(tasks, journal)),
      dependencyCheck(std::make_shared<FakeDependencyCheck>(tasks, journal)),
      remoteConfig(std::make_shared<FakeRemoteConfig>(tasks, journal)),
      crashReporting(std::make_shared<FakeCrashReporting>(journal)),
      analyticsLog(std::make_shared<FakeAnalyticsLog>(journal)),
      gameAnalytics(std::make_shared<FakeGameAnalytics>(journal)),
      trackingAuthorization(std::make_shared<FakeTrackingAuthorization>(tasks, journal)),
      store(std::make_shared<FakeStore>(tasks, journal)),
      reviewService(std::make_shared<FakeReviewService>(tasks, journal)) {}

std::shared_ptr<Services> FakeServices::Bundle() const {
    // The pointers are copied at this moment: putting another object into a member afterwards
    // reaches only bundles made later.
    auto bundle = std::make_shared<Services>();
    bundle->platform = platform;
    bundle->socialSdk = socialSdk;
    bundle->attribution = attribution;
    bundle->adMediation = adMediation;
    bundle->dependencyCheck = dependencyCheck;
    bundle->remoteConfig = remoteConfig;
    bundle->crashReporting = crashReporting;
    bundle->analyticsLog = analyticsLog;
    bundle->gameAnalytics = gameAnalytics;
    bundle->trackingAuthorization = trackingAuthorization;
    bundle->store = store;
    bundle->reviewService = reviewService;
    return bundle;
}

} // namespace Engine::Services
