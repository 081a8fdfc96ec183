#include "game/Features/CorvaneSDK/DesktopCorvaneSDK.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "tests/support/GameSceneTest.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Game::CorvaneSDK::CorvaneSDK;
using Game::CorvaneSDK::TrapAnalytics;
using Strings = std::vector<std::string>;

/// The services lines of the data folder's analytics log, each as "service call-or-event".
Strings LoggedCalls(const Engine::IO::Testing::TemporaryDataFolder& data) {
    // Each line of the log is a JSON object of its own. One with an event is listed by the event's
    // name, as in "analytics level_start", and others by the call, as in "attribution start". A
    // line that is not valid JSON makes the parser throw and so fails the test.
    Strings calls;
    std::istringstream in(data.Read("analytics.log"));
    for (std::string text; std::getline(in, text);) {
        const auto line = nlohmann::json::parse(text);
        calls.push_back(line["service"].get<std::string>() + " " +
                        (line.contains("event") ? line["event"] : line["call"]).get<std::string>());
    }
    return calls;
}

class DesktopCorvaneSDKTest : public TestSupport::GameSceneTest {
protected:
    CorvaneSDK& StartedSdk(Engine::Scene& s) {
        // Waits at most 100 frames, 10 s. The loop also ends when they are used up, so a test that
        // depends on IsInitialized checks it again.
        for (int i = 0; i < 100 && !(CorvaneSDK::Instance() && CorvaneSDK::Instance()->IsInitialized); ++i)
            s.Tick(0.1f);
        EXPECT_NE(CorvaneSDK::Instance(), nullptr);
        return *CorvaneSDK::Instance();
    }
};

TEST_F(DesktopCorvaneSDKTest, APlayersRemoteValuesFileChangesTheContainerAndTheReportsReachTheAnalyticsLog) {
    // ShopItemDatas is left out to test a missing key. RewardedEnergyData is a nested object here
    // but text in the container, where it arrives written compactly, without the space after the
    // colon.
    data.Write("remote-config.json", R"({"ShowReviewPrompt": 9, "RewardedEnergyData": {"datas": []}})");
    Engine::LogCapture log;
    Engine::Scene s;
    const auto sdkObject = Game::CorvaneSDK::CreateDesktopCorvaneSDK(s, LANE_ASSETS_DIR);
    // Copied before the first frame, because start-up writes the remote values into this same
    // container.
    const std::string authoredShop = sdkObject.remoteDataContainer->ShopItemDatas;
    CorvaneSDK& sdk = StartedSdk(s);
    ASSERT_EQ(sdk.IsInitialized, true);

    EXPECT_EQ(sdkObject.remoteDataContainer->ShowReviewPrompt, 9);
    EXPECT_EQ(sdkObject.remoteDataContainer->RewardedEnergyData, R"({"datas":[]})");
    EXPECT_EQ(sdkObject.remoteDataContainer->ShopItemDatas, authoredShop)
        << "a key the file lacks keeps its authored value";
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());

    // One level start is reported to two services, which accounts for the last two entries.
    TrapAnalytics::LevelStart(1);
    EXPECT_EQ(LoggedCalls(data), (Strings{"gameAnalytics initialize", "attribution start", "gameAnalytics progression",
                                          "analytics level_start"}));
}

TEST_F(DesktopCorvaneSDKTest, APlayerWatchesOrClosesTheRewardedVideoAndOnlyAWatchedOneRewards) {
    Engine::Scene s;
    const auto sdkObject = Game::CorvaneSDK::CreateDesktopCorvaneSDK(s, LANE_ASSETS_DIR);
    CorvaneSDK& sdk = StartedSdk(s);
    Strings calls;
    sdk.OnRwAdReward = [&] { calls.push_back("reward"); };
    sdk.OnRwAdShown = [&] { calls.push_back("shown"); };
    // The first video is closed and gives "shown" alone; the second is watched and gives "reward"
    // and then "shown".
    for (const bool watch : {false, true}) {
        // A video can be shown once, so the second round has to wait for the next one to load.
        for (int i = 0; i < 30 && !sdk.IsRwReady(); ++i) s.Tick(0.1f);
        ASSERT_TRUE(sdk.IsRwReady());
        sdk.ShowRw();
        ASSERT_TRUE(sdkObject.adMediation->IsShowingRewarded());
        if (watch)
            sdkObject.adMediation->WatchRewardedVideo();
        else
            sdkObject.adMediation->CloseRewardedVideo();
    }
    EXPECT_EQ(calls, (Strings{"shown", "reward", "shown"}));
    s.Tick(0.1f);
    s.Tick(0.1f);
    const Strings logged = LoggedCalls(data);
    // Two videos were displayed and one was watched. The impression and its revenue are reported
    // for both, the watched event for one.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "analytics Rv_Watched"), 1);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "analytics ad_impression"), 2);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "attribution adRevenue"), 2);
}

TEST_F(DesktopCorvaneSDKTest, TheMainSceneStartsThePublisherServicesCleanlyFromTheShippedAssets) {
    // Set up before the scene starts, so that messages from loading are captured too.
    Engine::LogCapture log;
    Engine::Scene& s = StartScene();
    CorvaneSDK& sdk = StartedSdk(s);
    EXPECT_EQ(sdk.IsInitialized, true);
    EXPECT_EQ(s.FindObject("CorvaneSDK"), &sdk.GetGameObject());
    // Other features share the scene; only the publisher services' own complaints count here.
    Strings problems;
    // A message may match several of these words; the break lists it once.
    for (const Engine::LogLine& line : log.Lines())
        for (const char* area : {"CorvaneSDK", "Remote Config", "Firebase", "simulator", "remote", "settings"})
            if (line.level != Engine::LogLevel::Info && line.message.find(area) != std::string::npos) {
                problems.push_back(line.message);
                break;
            }
    EXPECT_EQ(problems, Strings{});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Remote Config: remote data loaded and ready for use."))
        << "the simulator serves its shipped values when the player has none";
    // No level was started and no ad was shown, so only the two start-up entries are in the log.
    EXPECT_EQ(LoggedCalls(data), (Strings{"gameAnalytics initialize", "attribution start"}));
}

} // namespace
