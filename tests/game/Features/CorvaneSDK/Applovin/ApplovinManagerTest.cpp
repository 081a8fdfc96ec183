/*
 * Drives the ad wrapper against fake services and checks what it passes on. Initializing
 * subscribes to the service's started event, and the three revenue subscriptions follow once the
 * service has started. From then on each paid impression fans out to analytics, game analytics and
 * attribution. The fakes keep a shared journal of calls, which lets the tests check order across
 * services, and the subscriber counts show that disposal leaves nothing behind.
 */
#include "game/Features/CorvaneSDK/Applovin/ApplovinManager.h"

#include "engine/core/Scene.h"
#include "engine/services/fake/FakeServices.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Services;
using Game::CorvaneSDK::Applovin::ApplovinManager;
using Strings = std::vector<std::string>;

class ApplovinManagerTest : public ::testing::Test {
protected:
    /// Two frames: an answer to a call made between frames comes at the second one.
    void Frames() {
        scene.Tick(0.1f);
        scene.Tick(0.1f);
    }
    std::size_t Subscriptions() const {
        const FakeAdMediation& ads = *fakes.adMediation;
        return ads.SdkInitialized.Count() + ads.BannerAdRevenuePaid.Count() + ads.InterstitialAdRevenuePaid.Count() +
               ads.RewardedAdRevenuePaid.Count();
    }

    // The order of these members matters: the fakes use the scene's tasks and the manager uses the
    // fakes. Destruction runs in reverse, so the manager can still unsubscribe from events that
    // exist.
    Engine::Scene scene;
    FakeServices fakes{scene.Tasks()};
    ApplovinManager manager{"banner", "interstitial", "rewarded", fakes.Bundle()};
};

TEST_F(ApplovinManagerTest, EveryPaidImpressionIsReportedToTheThreeServicesWithItsAdType) {
    manager.Initialize();
    // The state is an optional: empty means that no answer has come yet, which differs from an
    // answer of false.
    EXPECT_FALSE(manager.IsInitialized().has_value());
    Frames();
    ASSERT_EQ(manager.IsInitialized(), true);

    struct Case {
        // A reference, so that raising it reaches the manager's subscription on the fake itself.
        Engine::Event<const std::string&, const AdInfo&>& event;
        AdType type;
    };
    // The same info serves all three events. The ad format is therefore BANNER even for the
    // rewarded event, while the ad type must come from which event was raised.
    const AdInfo info{"unit-7", "BANNER", "Network X", "home", 0.0125};
    for (const Case& c : {Case{fakes.adMediation->BannerAdRevenuePaid, AdType::Banner},
                          Case{fakes.adMediation->InterstitialAdRevenuePaid, AdType::Interstitial},
                          Case{fakes.adMediation->RewardedAdRevenuePaid, AdType::RewardedVideo}}) {
        SCOPED_TRACE(ToString(c.type));
        // Leaves only this impression's calls in the journal for the order check below.
        fakes.journal->Clear();
        // The first argument turns up in no report; the unit name is taken from the info.
        c.event.Raise("ignored", info);
        EXPECT_EQ(fakes.analyticsLog->events.back(), (AnalyticsEvent{"ad_impression",
                                                                     {{"ad_platform", std::string("AppLovin")},
                                                                      {"ad_source", std::string("Network X")},
                                                                      {"ad_unit_name", std::string("unit-7")},
                                                                      {"ad_format", std::string("BANNER")},
                                                                      {"value", 0.0125},
                                                                      {"currency", std::string("USD")}}}));
        EXPECT_EQ(fakes.gameAnalytics->events.back(),
                  GameAnalyticsEvent(AdEvent{AdAction::Show, c.type, "Network X", "unit-7"}));
        EXPECT_EQ(fakes.attribution->revenues.back(),
                  (AdRevenue{"applovin_max_sdk", 0.0125, "USD", "Network X", "unit-7", "home"}));
        EXPECT_EQ(fakes.journal->Calls(),
                  (Strings{"AnalyticsLog.LogEvent ad_impression", "GameAnalytics.Ad", "Attribution.TrackAdRevenue"}));
    }
}

TEST_F(ApplovinManagerTest, DisposingRemovesOnlyTheSubscriptionsThatWereMade) {
    manager.Initialize();
    EXPECT_EQ(Subscriptions(), 1u) << "the started callback only, until the service starts";
    // Disposed while the service's answer is still pending; the frames below let that answer
    // arrive.
    manager.Dispose();
    EXPECT_EQ(Subscriptions(), 0u);
    Frames();
    EXPECT_FALSE(manager.IsInitialized().has_value()) << "a disposed wrapper hears nothing more";

    {
        // The fixture's manager holds no subscriptions by now, so the counts here belong to this
        // one alone: one for the start and three for revenue.
        ApplovinManager started("b", "i", "r", fakes.Bundle());
        started.Initialize();
        Frames();
        EXPECT_EQ(Subscriptions(), 4u);
        started.Dispose();
        EXPECT_EQ(Subscriptions(), 0u);
        // A second disposal must be harmless; the count after the next block would show a slip.
        started.Dispose();
    }
    {
        // Left without a call to Dispose, so its destructor has to unsubscribe.
        ApplovinManager forgotten("b", "i", "r", fakes.Bundle());
        forgotten.Initialize();
        Frames();
    }
    EXPECT_EQ(Subscriptions(), 0u) << "destroying the wrapper disposes it";
}

TEST_F(ApplovinManagerTest, EachOperationUsesItsOwnAdUnit) {
    // Initialize is not called first: these operations go straight through to the service.
    manager.RequestRewardedVideo();
    manager.ShowRewarded();
    manager.CreateBanner();
    manager.ShowBanner();
    manager.HideBanner();
    manager.RequestInterstitial();
    manager.ShowInterstitial();
    // Seven operations give nine calls, because creating a banner also sets its background and
    // hiding it also destroys it.
    EXPECT_EQ(
        fakes.journal->Calls(),
        (Strings{"AdMediation.LoadRewardedAd rewarded", "AdMediation.ShowRewardedAd rewarded",
                 "AdMediation.CreateBanner banner", "AdMediation.SetBannerBackgroundColor banner",
                 "AdMediation.ShowBanner banner", "AdMediation.HideBanner banner", "AdMediation.DestroyBanner banner",
                 "AdMediation.LoadInterstitial interstitial", "AdMediation.ShowInterstitial interstitial"}));
    // Zero alpha makes the background fully transparent.
    EXPECT_EQ(fakes.adMediation->bannerBackground, (Engine::Color32{0, 0, 0, 0}));
    EXPECT_FALSE(manager.IsInterstitialReady());
}

} // namespace
