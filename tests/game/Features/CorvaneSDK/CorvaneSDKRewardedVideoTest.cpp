/*
 * Checks the rewarded-video side of the facade: loading, retrying after failures, showing, and
 * telling the caller how a video ended. The fake ad service is scripted with load outcomes,
 * delivery delays and the steps of a show, and scene ticks of half a second let its answers
 * arrive. Scripts have to be set before the load or show they govern, and the start-up chain makes
 * the first load by itself. Most of the cases turn on the order of reward and close, which the
 * service does not fix.
 */
#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"

namespace CorvaneSDKTesting {
namespace {

using Engine::Services::FakeShowStep;
using Strings = std::vector<std::string>;

/// A facade whose start-up chain has ended, so its ads step has run.
class RewardedVideoTest : public CorvaneSDKTest {
protected:
    // Waits for an answer from the chain, not for a successful one, since has_value also holds for
    // false. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    CorvaneSDK& StartedSdk() {
        CorvaneSDK& sdk = CreateSdk();
        EXPECT_TRUE(TickUntil([&] { return sdk.IsInitialized.has_value(); }));
        return sdk;
    }
};

TEST_F(RewardedVideoTest, BeforeTheAdsStepTheOperationsDoNothingAndNothingIsReady) {
    // No frame has run yet, so the start-up chain has not reached its ads step.
    CorvaneSDK& sdk = CreateSdk();
    sdk.RequestRw();
    sdk.ShowRw();
    EXPECT_FALSE(sdk.IsRwReady());
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 0);
    EXPECT_TRUE(fakes.adMediation->rewardedShows.empty());
}

TEST_F(RewardedVideoTest, TheFirstVideoLoadsAtTheEndOfStartUpAndReadinessIsTheServicesAnswerAtThatMoment) {
    // Set before the facade is created, because the chain requests the first load on its own.
    fakes.adMediation->loadDelivery = Engine::Services::FakeDelivery::AfterFrames(4);
    int readyCalls = 0;
    CorvaneSDK& sdk = StartedSdk();
    // Assigned only after start-up, yet in time: the load takes four more frames to arrive.
    sdk.OnRwAdReady = [&] { ++readyCalls; };
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 1);
    EXPECT_FALSE(sdk.IsRwReady()) << "the request does not wait for the load";
    Frames(4);
    EXPECT_TRUE(sdk.IsRwReady());
    EXPECT_TRUE(sdk.IsRwAdReady);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(RewardedVideoTest, FailedLoadsAreRetriedTenSecondsApartFiveTimesInARowUntilALoadSucceeds) {
    // Makes each load fail unless loadOutcomes says otherwise.
    fakes.adMediation->loadsByDefault = false;
    std::vector<double> failedAt;
    std::vector<double> loadedAt;
    // The facade exists before its first load fails, one frame after the chain asks for it.
    CorvaneSDK& sdk = CreateSdk();
    sdk.OnRwAdLoadFail = [&] { failedAt.push_back(scene.GetTime().SinceStart()); };
    int seenLoads = 0;
    // Ticks one frame at a time and stamps each new load request with the current time. loadedAt
    // therefore holds the times of requests, not of successes, and seenLoads carries over between
    // calls.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (; seenLoads < fakes.adMediation->rewardedLoads; ++seenLoads)
                loadedAt.push_back(scene.GetTime().SinceStart());
        }
    };
    // 400 frames are 200 seconds, while five waits take about 50, so a sixth retry would have had
    // ample time to show.
    run(400);
    ASSERT_EQ(fakes.adMediation->rewardedLoads, 6) << "the first load and five retries";
    ASSERT_EQ(failedAt.size(), 6u);
    // Retry n is measured from the failure before it, so loadedAt[1] pairs with failedAt[0].
    // Frames of 0.5 are exact in binary, so the sums carry no rounding error.
    for (std::size_t retry = 1; retry < loadedAt.size(); ++retry)
        EXPECT_DOUBLE_EQ(loadedAt[retry] - failedAt[retry - 1], 10.0) << "retry " << retry;
    EXPECT_FALSE(sdk.IsRwAdReady);

    sdk.RequestRw(); // a caller's load, with the budget spent: its failure is not retried
    // 50 seconds, five times the retry wait, and still only the caller's own load is added: 6
    // becomes 7.
    run(100);
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 7);

    // Scripts the next two loads; later ones fail by default again. The count goes from 7 to 8
    // with the success, 9 with the failure and 10 with its retry. The last run lasts 15 seconds,
    // too short for a second retry.
    fakes.adMediation->loadOutcomes = {true, false};
    sdk.RequestRw();
    run(2);
    EXPECT_TRUE(sdk.IsRwAdReady);
    sdk.RequestRw(); // fails, and is retried again: the success gave the budget back
    run(30);
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 10);
}

TEST_F(RewardedVideoTest, TheRetryWaitStandsStillWhileTheGameIsPaused) {
    fakes.adMediation->loadsByDefault = false;
    StartedSdk();
    Frames(1); // the first load fails
    scene.GetTime().SetTimeScale(0.0f);
    // 100 seconds' worth of frames, ten times the wait, pass at time scale zero without a load.
    Frames(200);
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 1);
    scene.GetTime().SetTimeScale(1.0f);
    // Exactly the ten seconds of the full wait, so none of it may have been used up or lost during
    // the pause.
    Frames(20);
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 2);
}

TEST_F(RewardedVideoTest, RewardAndCloseReachOnlyTheirOwnCallbacksInWhateverOrderTheServiceSendsThem) {
    struct Case {
        const char* name;
        std::vector<FakeShowStep> script;
        Strings calls;
        int rvWatched;
        int newLoads;
        bool readyAfter;
    };
    // The load counts show who asks for the next video: a close requests one and a reward requests
    // another, so both together give 2, an early close 1 and a failed display 0.
    const Case cases[] = {
        {"reward, then close",
         {FakeShowStep::RevenuePaid, FakeShowStep::Reward, FakeShowStep::Hidden},
         {"reward", "shown"},
         1,
         2,
         false},
        {"close, then reward",
         {FakeShowStep::RevenuePaid, FakeShowStep::Hidden, FakeShowStep::Reward},
         {"shown", "reward"},
         1,
         2,
         false},
        {"closed early", {FakeShowStep::RevenuePaid, FakeShowStep::Hidden}, {"shown"}, 0, 1, false},
        {"display failed", {FakeShowStep::DisplayFailed}, {"shown"}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene and fakes, hiding the fixture's, so no journal entry or
        // load count leaks from one row to the next.
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        fakes.adMediation->showScript = c.script;
        // With no load ever delivered, the reload after a close cannot turn the ready flag back on
        // before it is checked.
        fakes.adMediation->loadDelivery = Engine::Services::FakeDelivery::Never();
        CorvaneSDK& sdk = LoadSdk(scene, fakes, container);
        // TickUntil would tick the fixture's scene, not this local one.
        for (int i = 0; i < 40 && !sdk.IsInitialized; ++i) scene.Tick(kFrame);
        // Stands in for the load that never arrives and marks the facade ready, the state that a
        // display failure must keep.
        fakes.adMediation->RewardedAdLoaded.Raise("a-rewarded",
                                                  Engine::Services::FakeAdMediation::InfoFor("a-rewarded"));
        const int loadsBefore = fakes.adMediation->rewardedLoads;

        Strings calls;
        // Like the callers, each handler clears its own field from inside itself.
        sdk.OnRwAdReward = [&] {
            // Recorded before the field is cleared, since clearing it may destroy the very closure
            // that is running.
            calls.push_back("reward");
            sdk.OnRwAdReward = nullptr;
        };
        sdk.OnRwAdShown = [&] {
            calls.push_back("shown");
            sdk.OnRwAdShown = nullptr;
        };
        sdk.ShowRw();
        EXPECT_TRUE(calls.empty()) << "nothing is called back from inside ShowRw";
        scene.Tick(kFrame);
        scene.Tick(kFrame);

        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(static_cast<int>(std::count_if(fakes.analyticsLog->events.begin(), fakes.analyticsLog->events.end(),
                                                 [](const auto& event) { return event.name == "Rv_Watched"; })),
                  c.rvWatched);
        EXPECT_EQ(fakes.adMediation->rewardedLoads - loadsBefore, c.newLoads);
        // Every script of a displayed video begins with the revenue step, so the first step tells
        // the two kinds apart.
        const bool shown = c.script.front() == FakeShowStep::RevenuePaid;
        EXPECT_EQ(fakes.attribution->revenues.size(), shown ? 1u : 0u) << "a shown video's impression is reported";
        EXPECT_EQ(sdk.IsRwAdReady, c.readyAfter) << "a close marks it not ready; a display failure keeps the state";
        EXPECT_EQ(fakes.adMediation->rewardedShows.back(),
                  (std::pair<std::optional<std::string>, std::optional<std::string>>{}))
            << "shown with no placement and no custom data";
    }
}

/// A caller of ShowRw with both callbacks, counting what reached it.
struct VideoCaller {
    int rewards = 0;
    int ends = 0;
    void Show(CorvaneSDK& sdk) {
        // Both callbacks hold this object's address, so a VideoCaller must outlive the video it
        // shows. The first runs for a reward, the second for an end without one.
        sdk.ShowRw([this] { ++rewards; }, [this] { ++ends; });
    }
};

TEST_F(RewardedVideoTest, ACallersVideoEndsOnceByItsRewardOrOtherwiseWhateverTheOrderAndClearsBothCallbacks) {
    struct Case {
        const char* name;
        std::vector<FakeShowStep> script;
        int rewards;
        int ends;
    };
    // Rewards and ends add up to one in each row. In the second row the close comes first and
    // still gives no end, so a close cannot be reported as the end at once: a reward may follow
    // it.
    const Case cases[] = {
        {"reward, then close", {FakeShowStep::RevenuePaid, FakeShowStep::Reward, FakeShowStep::Hidden}, 1, 0},
        {"close, then reward", {FakeShowStep::RevenuePaid, FakeShowStep::Hidden, FakeShowStep::Reward}, 1, 0},
        {"closed early", {FakeShowStep::RevenuePaid, FakeShowStep::Hidden}, 0, 1},
        {"display failed", {FakeShowStep::DisplayFailed}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene scene;
        Engine::Services::FakeServices fakes(scene.Tasks());
        fakes.adMediation->showScript = c.script;
        CorvaneSDK& sdk = LoadSdk(scene, fakes, container);
        for (int i = 0; i < 40 && !sdk.IsRwReady(); ++i) scene.Tick(kFrame);
        VideoCaller caller;
        caller.Show(sdk);
        for (int i = 0; i < 4; ++i) scene.Tick(kFrame);
        EXPECT_EQ(caller.rewards, c.rewards);
        EXPECT_EQ(caller.ends, c.ends);
        EXPECT_FALSE(sdk.OnRwAdReward) << "cleared when the video ended";
        EXPECT_FALSE(sdk.OnRwAdShown);
    }
}

TEST_F(RewardedVideoTest, OneCallersVideoNeverReachesAnothersCallbacks) {
    fakes.adMediation->showScript = {FakeShowStep::RevenuePaid, FakeShowStep::Hidden};
    CorvaneSDK& sdk = StartedSdk();
    ASSERT_TRUE(TickUntil([&] { return sdk.IsRwReady(); }));
    VideoCaller headstart;
    headstart.Show(sdk); // closed early
    Frames(3);
    ASSERT_EQ(headstart.ends, 1);
    const auto info = Engine::Services::FakeAdMediation::InfoFor("a-rewarded");
    // Raised by hand once the early close has already been reported as the end.
    fakes.adMediation->RewardedAdReceivedReward.Raise("a-rewarded", Engine::Services::AdReward{"reward", 1}, info);
    EXPECT_EQ(headstart.rewards, 0) << "a reward arriving after its video ended reaches no one";

    ASSERT_TRUE(TickUntil([&] { return sdk.IsRwReady(); }));
    fakes.adMediation->showScript = {FakeShowStep::RevenuePaid, FakeShowStep::Reward, FakeShowStep::Hidden};
    VideoCaller doubleCoins;
    doubleCoins.Show(sdk);
    Frames(3);
    EXPECT_EQ(doubleCoins.rewards, 1);
    EXPECT_EQ(headstart.rewards, 0) << "the earlier caller takes nothing of the later video";
    EXPECT_EQ(headstart.ends, 1);
    fakes.adMediation->RewardedAdHidden.Raise("a-rewarded", info);
    // Gives an end that is reported some time after its close the chance to show up.
    Frames(2);
    EXPECT_EQ(doubleCoins.ends, 0) << "a stale close after the reward ends nothing more";
}

TEST_F(RewardedVideoTest, ARetryPendingWhenTheFacadeGoesIsCancelled) {
    fakes.adMediation->loadsByDefault = false;
    CorvaneSDK& sdk = StartedSdk();
    Frames(1);
    // The reference sdk is dead after this, so the checks below go through the fakes and the log.
    scene.Destroy(sdk.GetGameObject());
    // 20 seconds, twice the retry wait.
    Frames(40);
    EXPECT_EQ(fakes.adMediation->rewardedLoads, 1);
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

} // namespace
} // namespace CorvaneSDKTesting
