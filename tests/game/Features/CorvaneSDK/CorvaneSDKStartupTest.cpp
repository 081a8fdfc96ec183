/*
 * Drives the facade's start-up chain with scripted fakes and checks that it reaches its end
 * whatever a service does: answer, fail, answer late or stay silent. The chain goes from the
 * social SDK through the dependency check, remote configuration and attribution to the ad service,
 * and IsInitialized stays empty until it is over. Frames last half a second, so a 10 s time-out
 * takes 20 of them. One facade at a time is kept as the instance, so a test that needs several
 * runs each in its own scene and lets the earlier one go first.
 */
#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"

#include "game/Features/CorvaneSDK/GameAnalyticsSystem/GameAnalyticsInitializer.h"

namespace CorvaneSDKTesting {
namespace {

using Engine::LogLevel;
using Engine::Services::DependencyStatus;
using Engine::Services::FakeDelivery;
using Engine::Services::LastFetchStatus;
using Engine::Services::Platform;
using Strings = std::vector<std::string>;

// Expected whenever the remote values could not be used, after an error from the fetch as well as
// after a time-out.
const char* const kKeepsAuthored = "CorvaneSDK: start-up goes on with the authored remote values.";

class CorvaneSDKStartupTest : public CorvaneSDKTest {
protected:
    // Gives all four fields a value that differs from the authored one, for example 5 instead of 3
    // for ShowReviewPrompt, so a field that was not applied shows up in the comparison.
    void ServeEveryField() {
        fakes.remoteConfig->serverValues = {{"ShopItemDatas", R"({"Gems":[{"Product":{"Id":7}}]})"},
                                            {"RewardedEnergyData", R"({"datas":[]})"},
                                            {"IAPCoinOffersPopup", R"({"CoinOffers":[]})"},
                                            {"ShowReviewPrompt", "5"}};
    }
    // Same order as AsFields returns, with the number as text, so the two lists can be compared
    // directly.
    const Strings kServed{R"({"Gems":[{"Product":{"Id":7}}]})", R"({"datas":[]})", R"({"CoinOffers":[]})", "5"};
};

TEST_F(CorvaneSDKStartupTest, TheChainRunsItsStepsInOrderAndRaisesTheFlagOnlyWhenItEnds) {
    ServeEveryField();
    // The log must show this time in UTC: the value lies 22028 s after a UTC midnight, and 22028 =
    // 6 * 3600 + 7 * 60 + 8 gives the expected 06:07:08.
    fakes.remoteConfig->fetchTime = std::chrono::system_clock::from_time_t(1709618828);
    CorvaneSDK& sdk = CreateSdk();
    EXPECT_EQ(CorvaneSDK::Instance(), &sdk);

    const std::string lastStep = "AdMediation.LoadRewardedAd a-rewarded";
    // The flag is checked before each tick, up to the one that makes the last call. No tick
    // follows the loop, so the flag must be set in the same frame as that call. The limit of 40
    // frames, 20 s, makes a stuck chain fail instead of hang.
    for (int frame = 0; frame < 40 && !Called(lastStep); ++frame) {
        EXPECT_FALSE(sdk.IsInitialized.has_value()) << "frame " << frame;
        Frames(1);
    }
    ASSERT_TRUE(sdk.IsInitialized.has_value());
    EXPECT_TRUE(*sdk.IsInitialized);

    // Comparing the whole journal checks the order and also that no step ran twice or made an
    // extra call.
    EXPECT_EQ(fakes.journal->Calls(),
              (Strings{"SocialSdk.Init", "DependencyCheck.CheckAndFix", "SocialSdk.ActivateApp",
                       "CrashReporting.SetReportUncaughtExceptionsAsFatal", "RemoteConfig.Fetch",
                       "RemoteConfig.Activate", "Attribution.Start", "AdMediation.Initialize", lastStep}));
    EXPECT_EQ(AsFields(*container), kServed);
    EXPECT_TRUE(fakes.crashReporting->reportsUncaughtAsFatal);
    EXPECT_EQ(fakes.remoteConfig->lastCacheExpiration, std::chrono::seconds(60));
    EXPECT_EQ(fakes.attribution->started,
              (Engine::Services::AttributionConfig{"a-token", Engine::Services::AttributionEnvironment::Production,
                                                   Engine::Services::AttributionLogLevel::Warn}));
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (Strings{"Firebase Manager initialized.", "Remote Config: fetching data...",
                       "Remote Config: Fetch Completed called.",
                       "Remote Config: remote data loaded and ready for use. Last fetch time 2024-03-05 06:07:08.",
                       "Remote Config Manager Initialized."}));
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(CorvaneSDKStartupTest, OnlyAnIPhoneUsesTheIosTokenAndAdUnits) {
    struct Case {
        Platform platform;
        std::string token, rewarded;
    };
    for (const Case& c :
         {Case{Platform::Android, "a-token", "a-rewarded"}, Case{Platform::Desktop, "a-token", "a-rewarded"},
          Case{Platform::IPhone, "i-token", "i-rewarded"}}) {
        // The local scene and fakes hide the fixture's. They end with the loop body and take their
        // facade along; if it stayed, the next one would count as a second facade and destroy
        // itself.
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks(), c.platform);
        CorvaneSDK& sdk = LoadSdk(scene, fakes, container);
        for (int i = 0; i < 40 && !sdk.IsInitialized; ++i) scene.Tick(kFrame);
        // Comes after start-up, so the show request is the last entry in the journal and can be
        // checked through back().
        sdk.ShowRw();
        EXPECT_EQ(fakes.attribution->started->appToken, c.token);
        const Strings& calls = fakes.journal->Calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "AdMediation.LoadRewardedAd " + c.rewarded), calls.end());
        EXPECT_EQ(calls.back(), "AdMediation.ShowRewardedAd " + c.rewarded);
    }
}

TEST_F(CorvaneSDKStartupTest, AFetchThatFailsOrNeverAnswersKeepsTheAuthoredValuesAndTheChainStillEnds) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; their auto
        // parameter becomes FakeRemoteConfig on conversion.
        void (*script)(Engine::Services::FakeRemoteConfig&);
        Strings errors, warnings;
    };
    // Two kinds of failure are told apart. In the first two cases an answer comes and is bad,
    // which logs an error at once. In the last two no answer comes, neither to the fetch nor to
    // the activation, which logs no error but a time-out warning before the usual one.
    const Case cases[] = {
        {"offline",
         [](auto& remote) { remote.fetchStatus = LastFetchStatus::Failure; },
         {"Remote Config: OnFetchComplete was unsuccessful\nLastFetchStatus: Failure"},
         {kKeepsAuthored}},
        {"broken off",
         [](auto& remote) { remote.fetchCompletes = false; },
         {"Remote Config: retrieval hasn't finished."},
         {kKeepsAuthored}},
        {"no answer",
         [](auto& remote) { remote.fetchDelivery = FakeDelivery::Never(); },
         {},
         {"CorvaneSDK: the remote configuration did not answer within 10 s.", kKeepsAuthored}},
        {"never activated",
         [](auto& remote) { remote.activateDelivery = FakeDelivery::Never(); },
         {},
         {"CorvaneSDK: the remote configuration did not answer within 10 s.", kKeepsAuthored}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture lines;
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        // The served 5 differs from the authored 3; if both were equal, values applied by mistake
        // would go unnoticed.
        fakes.remoteConfig->serverValues = {{"ShowReviewPrompt", "5"}};
        c.script(*fakes.remoteConfig);
        auto values = AuthoredValues();
        CorvaneSDK& sdk = LoadSdk(scene, fakes, values);
        // 60 frames are 30 s, which leaves room for the 10 s time-out and the steps after it.
        for (int i = 0; i < 60 && !sdk.IsInitialized; ++i) scene.Tick(kFrame);

        EXPECT_EQ(sdk.IsInitialized, true);
        // Compared with a freshly made container, since the one handed to the facade is the object
        // that could have been changed.
        EXPECT_EQ(AsFields(*values), AsFields(*AuthoredValues()));
        EXPECT_EQ(lines.Messages(LogLevel::Error), c.errors);
        EXPECT_EQ(lines.Messages(LogLevel::Warning), c.warnings);
        EXPECT_EQ(fakes.journal->Calls().back(), "AdMediation.LoadRewardedAd a-rewarded");
    }
}

TEST_F(CorvaneSDKStartupTest, AFetchAnsweringAfterTheChainGaveUpChangesNothing) {
    fakes.remoteConfig->serverValues = {{"ShowReviewPrompt", "5"}};
    fakes.remoteConfig->fetchDelivery = FakeDelivery::AfterFrames(40); // 20 s, past the 10 s time-out
    CorvaneSDK& sdk = CreateSdk();
    ASSERT_TRUE(TickUntil([&] { return sdk.IsInitialized.has_value(); }));
    // The chain gives up about 20 frames after the fetch began. Another 40 take the scene beyond
    // the 40th frame, so the late answer does arrive before the checks below.
    Frames(40);
    EXPECT_EQ(container->ShowReviewPrompt, 3);
    // The late answer has to be dropped before activation, not merely kept out of the container.
    EXPECT_FALSE(Called("RemoteConfig.Activate"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the fetch answered after start-up went on without it"));
}

TEST_F(CorvaneSDKStartupTest, CrashReportingTurnsFatalOnlyWhenTheDependenciesAreAvailableAndTheChainGoesOnEitherWay) {
    struct Case {
        DependencyStatus status;
        FakeDelivery delivery;
        bool fatal;
        Strings errors, warnings;
    };
    // The last case is Available but never delivered: a good status counts only if it arrives in
    // time. Silence gives a warning, while a bad status gives an error that names it.
    const Case cases[] = {
        {DependencyStatus::Available, {}, true, {}, {}},
        {DependencyStatus::Missing, {}, false, {"Could not resolve all Firebase dependencies: Missing"}, {}},
        {DependencyStatus::UpdateRequired,
         {},
         false,
         {"Could not resolve all Firebase dependencies: UpdateRequired"},
         {}},
        {DependencyStatus::Available,
         FakeDelivery::Never(),
         false,
         {},
         {"CorvaneSDK: the dependency check did not end within 10 s; start-up goes on without it."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.status));
        Engine::LogCapture lines;
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        fakes.dependencyCheck->status = c.status;
        fakes.dependencyCheck->delivery = c.delivery;
        fakes.remoteConfig->serverValues = {{"ShowReviewPrompt", "5"}};
        auto values = AuthoredValues();
        CorvaneSDK& sdk = LoadSdk(scene, fakes, values);
        // The silent check uses up 20 of these 60 frames, and the fetch and the later steps have
        // to fit into the rest.
        for (int i = 0; i < 60 && !sdk.IsInitialized; ++i) scene.Tick(kFrame);

        EXPECT_EQ(sdk.IsInitialized, true);
        EXPECT_EQ(fakes.crashReporting->reportsUncaughtAsFatal, c.fatal);
        EXPECT_EQ(values->ShowReviewPrompt, 5) << "the remote values are fetched whatever the check found";
        EXPECT_EQ(lines.Messages(LogLevel::Error), c.errors);
        EXPECT_EQ(lines.Messages(LogLevel::Warning), c.warnings);
    }
}

TEST_F(CorvaneSDKStartupTest, AnErrorInsideAnyStepIsLoggedAndTheLaterStepsStillRun) {
    struct Case {
        std::string failingCall;
        std::string error;
    };
    // Ends the errors of steps that are broken off. The crash-reporting and activation errors lack
    // it because they are caught further in, so the surrounding step carries on.
    const std::string next = ". Start-up goes on with the next step.";
    const Case cases[] = {
        {"SocialSdk.Init", "CorvaneSDK: the social SDK's activation failed: SocialSdk.Init failed" + next},
        {"DependencyCheck.CheckAndFix", "CorvaneSDK: SetFirebase failed: DependencyCheck.CheckAndFix failed" + next},
        {"CrashReporting.SetReportUncaughtExceptionsAsFatal",
         "Firebase Manager: crash reporting was not switched to fatal reports: "
         "CrashReporting.SetReportUncaughtExceptionsAsFatal failed"},
        {"RemoteConfig.Fetch", "CorvaneSDK: SetFirebase failed: RemoteConfig.Fetch failed" + next},
        {"RemoteConfig.Activate",
         "Remote Config: OnFetchComplete failed: RemoteConfig.Activate failed. The authored values stay."},
        {"Attribution.Start", "CorvaneSDK: SetAdjust failed: Attribution.Start failed" + next},
        {"AdMediation.Initialize", "CorvaneSDK: SetApplovin failed: AdMediation.Initialize failed" + next},
        {"AdMediation.LoadRewardedAd a-rewarded",
         "CorvaneSDK: SetApplovin failed: AdMediation.LoadRewardedAd a-rewarded failed" + next},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingCall);
        Engine::LogCapture lines;
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        // Makes the one call with exactly this text fail. For the rewarded load the ad unit is
        // part of the text.
        fakes.journal->FailOn(c.failingCall);
        CorvaneSDK& sdk = LoadSdk(scene, fakes, AuthoredValues());
        for (int i = 0; i < 60 && !sdk.IsInitialized; ++i) scene.Tick(kFrame);

        EXPECT_EQ(sdk.IsInitialized, true);
        // One failure must give one error, so a failed step may not trigger further errors in
        // those after it.
        EXPECT_EQ(lines.Messages(LogLevel::Error), Strings{c.error});
        const Strings& calls = fakes.journal->Calls();
        // The failing call is looked for too, when it is one of these three: the journal records a
        // call even if it then fails.
        for (const char* step : {"RemoteConfig.Fetch", "Attribution.Start", "AdMediation.Initialize"})
            EXPECT_NE(std::find(calls.begin(), calls.end(), step), calls.end()) << step;
    }
}

TEST_F(CorvaneSDKStartupTest, AnAdServiceThatStartsLateStillGetsItsHandlersAndFirstLoad) {
    // The start is never reported by the fake itself, so the chain has to run into its time-out
    // and the test can send the report later by hand.
    fakes.adMediation->initializeDelivery = FakeDelivery::Never();
    CorvaneSDK& sdk = CreateSdk();
    ASSERT_TRUE(TickUntil([&] { return sdk.IsInitialized.has_value(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the ad-mediation service did not report that it started within 10 s"));
    EXPECT_FALSE(Called("AdMediation.LoadRewardedAd a-rewarded"));
    // The rewarded handlers are not attached before the service has started, although the chain is
    // already over.
    EXPECT_EQ(fakes.adMediation->RewardedAdLoaded.Count(), 0u);

    // Stands for the late start. The facade must still be subscribed to this event after the
    // time-out, or the ads would never be loaded.
    fakes.adMediation->SdkInitialized.Raise();
    // An answer to a call made between frames comes at the second frame, so two are needed for the
    // load to be reported back.
    Frames(2);
    EXPECT_TRUE(Called("AdMediation.LoadRewardedAd a-rewarded"));
    // This holds only if the loaded handler was attached before the answer came, so it checks the
    // handlers and the load together.
    EXPECT_TRUE(sdk.IsRwAdReady);
}

TEST_F(CorvaneSDKStartupTest, TheSocialSdkIsActivatedAtOnceWhenReadyElseWhenItsStartUpCompletes) {
    fakes.socialSdk->initialized = true;
    CreateSdk();
    // No frame has run, so the activation happens while the scene loads, and an SDK that is ready
    // is not initialized again.
    EXPECT_EQ(fakes.journal->Calls(), Strings{"SocialSdk.ActivateApp"});

    Engine::Scene other;
    Engine::Services::FakeServices late(other.Tasks());
    late.socialSdk->initDelivery = FakeDelivery::AfterFrames(3);
    scene.Unload(); // the first facade goes, so the next one is kept
    LoadSdk(other, late, container);
    EXPECT_EQ(late.journal->Calls(), Strings{"SocialSdk.Init"});
    // Five frames go past the three that the SDK's start-up takes.
    for (int i = 0; i < 5; ++i) other.Tick(kFrame);
    // Only the activations are counted, because by now other steps have written to the journal as
    // well.
    const Strings& calls = late.journal->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SocialSdk.ActivateApp"), 1);
}

TEST_F(CorvaneSDKStartupTest, ASecondFacadeDestroysItsOwnObjectBeforeStartingAnything) {
    CorvaneSDK& first = CreateSdk();
    ASSERT_TRUE(TickUntil([&] { return first.IsInitialized.has_value(); }));
    // A copy, not a reference: the journal lives on, and a reference would compare it with itself
    // at the end.
    const Strings before = fakes.journal->Calls();
    const int analyticsStarts = fakes.gameAnalytics->initializations;

    scene.BeginLoad();
    Engine::GameObject& second = scene.CreateObject("Second");
    second.AddComponent<CorvaneSDK>(fakes.Bundle(), *DistinctSettings(), container);
    // Shares the object with the second facade and would start the analytics service again. The
    // unchanged count of initializations below shows that the object goes before this component
    // gets to work.
    second.AddComponent<Game::CorvaneSDK::GameAnalyticsInitializer>(fakes.Bundle());
    scene.EndLoad();
    Frames(30);

    EXPECT_EQ(scene.FindObject("Second", true), nullptr);
    EXPECT_EQ(CorvaneSDK::Instance(), &first);
    EXPECT_EQ(first.IsInitialized, true);
    EXPECT_EQ(fakes.journal->Calls(), before);
    EXPECT_EQ(fakes.gameAnalytics->initializations, analyticsStarts);
}

TEST_F(CorvaneSDKStartupTest, DestroyingTheFacadeCancelsItsWaitsAndRemovesEverySubscription) {
    struct Case {
        const char* name;
        bool pastAdsStep;
        int frames;
    };
    // Covers both sides of the ads step. After 3 frames, 1.5 s, the facade still waits for a fetch
    // that never answers; after 40 it has finished and holds its ad handlers.
    for (const Case c : {Case{"waiting for the fetch", false, 3}, Case{"after start-up", true, 40}}) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture lines;
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        if (!c.pastAdsStep) fakes.remoteConfig->fetchDelivery = FakeDelivery::Never();
        CorvaneSDK& sdk = LoadSdk(scene, fakes, container);
        for (int i = 0; i < c.frames; ++i) scene.Tick(kFrame);
        // Makes sure that the case really is in the phase its name says before the facade is
        // destroyed.
        EXPECT_EQ(sdk.IsInitialized.has_value(), c.pastAdsStep);
        const Strings before = fakes.journal->Calls();

        scene.Destroy(sdk.GetGameObject());
        // 20 s, twice the time-out, so a wait that survived the facade would come to its end here
        // and log a warning.
        for (int i = 0; i < 40; ++i) scene.Tick(kFrame);
        EXPECT_EQ(CorvaneSDK::Instance(), nullptr);
        EXPECT_EQ(fakes.journal->Calls(), before) << "nothing runs after the facade is gone";
        EXPECT_TRUE(lines.Messages(LogLevel::Warning).empty()) << "no time-out fires";
        // Also catches a wait without a time-out, which would neither log nor call anything.
        EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
        // The fakes outlive the facade, so a handler left on one of these events would still be
        // counted, and would point to an object that is gone.
        const auto& ads = *fakes.adMediation;
        for (std::size_t count :
             {ads.SdkInitialized.Count(), ads.RewardedAdLoaded.Count(), ads.RewardedAdLoadFailed.Count(),
              ads.RewardedAdDisplayFailed.Count(), ads.RewardedAdHidden.Count(), ads.RewardedAdReceivedReward.Count(),
              ads.BannerAdRevenuePaid.Count(), ads.InterstitialAdRevenuePaid.Count(),
              ads.RewardedAdRevenuePaid.Count()})
            EXPECT_EQ(count, 0u);
    }
}

} // namespace
} // namespace CorvaneSDKTesting
