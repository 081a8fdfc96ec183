/*
 * Builds the whole set of desktop services over temporary folders and checks what a game sees
 * through them. Calls go in through the bundle's interfaces or the concrete simulators, the
 * scene's ticks carry the delayed answers, and results are read back from files, events and the
 * captured log. The bundle and the concrete members must point at the same objects, because a game
 * talks to the bundle while the simulator is steered through the concrete side. Time moves when a
 * test ticks the scene, so frame counts stand for exact durations.
 */
#include "engine/services/desktop/DesktopServices.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

namespace {

using namespace Engine::Services;
using Strings = std::vector<std::string>;

// Points both folders at temporary ones and leaves the other options at their defaults. A test
// that needs a catalogue or an unusable folder fills in the options itself.
DesktopServices Desktop(Engine::Scene& scene, const Engine::IO::Testing::TemporaryDataFolder& data,
                        const Engine::IO::Testing::TemporaryDataFolder& simulator) {
    DesktopServicesOptions options;
    options.dataFolder = data.Path();
    options.simulatorFolder = simulator.Path();
    return MakeDesktopServices(scene.Tasks(), options);
}

// The newline that ends the last line adds no empty entry: "a\nb\n" gives two lines. The line
// count in the test below relies on this.
Strings LinesOf(const std::string& text) {
    Strings lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(DesktopServices, ReportsAppendOneJsonLineEachToTheDataFolderAndNeverShowTheToken) {
    Engine::IO::Testing::TemporaryDataFolder data, simulator;
    Engine::Scene scene;
    const DesktopServices desktop = Desktop(scene, data, simulator);
    // Written before the first event, so the appending code finds a file with content and must
    // keep it.
    data.Write("analytics.log", "{\"earlier\":true}\n");
    const Services& services = *desktop.bundle;

    services.analyticsLog->LogEvent("Rv_Watched");
    // The explicit types choose how a parameter is stored: the integers must come out as 1 and -1,
    // the double as 0.5 and the text in quotes.
    services.analyticsLog->LogEvent("level_up", {{"level", std::int64_t{1}},
                                                 {"currency", std::int64_t{-1}},
                                                 {"value", 0.5},
                                                 {"ad_platform", std::string("AppLovin")}});
    services.gameAnalytics->Initialize();
    services.gameAnalytics->AddProgressionEvent({ProgressionStatus::Start, "Level_1"});
    services.gameAnalytics->AddResourceEvent({ResourceFlow::Sink, "Coin", 250.0f, "Evolve", "1"});
    services.gameAnalytics->AddAdEvent({AdAction::Show, AdType::RewardedVideo, "N", "u"});
    // The token goes in here, and the log may show just that there was one, as hasAppToken.
    services.attribution->Start({"secret-token", AttributionEnvironment::Production, AttributionLogLevel::Verbose});
    services.attribution->TrackAdRevenue({"applovin_max_sdk", 0.5, "USD", "N", "u", "p"});

    const std::string text = data.Read("analytics.log");
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    const Strings lines = LinesOf(text);
    // One earlier line, two analytics events, four game analytics calls and two attribution calls
    // make nine.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "{\"earlier\":true}") << "earlier lines stay";
    Strings withoutTime;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The ordered kind keeps keys as they stand in the file, so the comparison below also
        // fixes the order of the fields. The plain json type would sort them by name.
        nlohmann::ordered_json line = nlohmann::ordered_json::parse(lines[i]);
        // The time differs on every run, so its shape is checked (UTC, whole seconds) and it is
        // then removed to leave text that can be compared exactly.
        EXPECT_TRUE(
            std::regex_match(line["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
        line.erase("time");
        withoutTime.push_back(line.dump());
    }
    EXPECT_EQ(
        withoutTime,
        (Strings{
            R"({"service":"analytics","event":"Rv_Watched","parameters":{}})",
            R"({"service":"analytics","event":"level_up","parameters":{"level":1,"currency":-1,"value":0.5,"ad_platform":"AppLovin"}})",
            R"({"service":"gameAnalytics","call":"initialize"})",
            R"({"service":"gameAnalytics","call":"progression","status":"start","progression":"Level_1"})",
            R"({"service":"gameAnalytics","call":"resource","flow":"sink","currency":"Coin","amount":250.0,"itemType":"Evolve","itemId":"1"})",
            R"({"service":"gameAnalytics","call":"ad","action":"show","adType":"rewardedVideo","sdkName":"N","placement":"u"})",
            R"({"service":"attribution","call":"start","hasAppToken":true,"environment":"Production","logLevel":"Verbose"})",
            R"({"service":"attribution","call":"adRevenue","source":"applovin_max_sdk","revenue":0.5,"currency":"USD","network":"N","unit":"u","placement":"p"})"}));
}

TEST(DesktopServices, ALogThatCannotBeWrittenWarnsOnceAndTheGameGoesOn) {
    Engine::IO::Testing::TemporaryDataFolder data;
    // A plain file stands where the data folder should be, so nothing can be created beneath it,
    // whatever the permissions of the user running the test.
    data.Write("not-a-folder", "x");
    Engine::Scene scene;
    DesktopServicesOptions options;
    options.dataFolder = data / "not-a-folder";
    const DesktopServices desktop = MakeDesktopServices(scene.Tasks(), options);
    // Capturing starts after the services are made, so the count below covers the two calls alone.
    Engine::LogCapture log;
    // Two different services fail to write here, yet one warning is expected: they must share the
    // memory of having warned, not keep one each.
    desktop.bundle->analyticsLog->LogEvent("Rv_Watched");
    desktop.bundle->gameAnalytics->Initialize();
    const Strings warnings = log.Messages(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(
        warnings[0].starts_with("Failed to append to file at " + (data / "not-a-folder" / "analytics.log").string()))
        << warnings[0];
}

TEST(DesktopServices, RemoteValuesComeFromTheDataFolderElseTheSimulatorFolderAndAreOtherwiseUnreachable) {
    // The simulator folder is a sibling of the assets folder, not a child of it.
    EXPECT_EQ(SimulatorFolderBeside("/game/assets"), std::filesystem::path("/game/simulator"));
    struct Case {
        const char* name;
        const char* dataFile;   // null: no file
        const char* shippedFile; // null: no file
        // The value expected for "A". None also means that the fetch itself is expected to fail.
        std::optional<std::string> value;
        std::string logged; // a fragment of the one line logged, if any
    };
    // Well-formed JSON, so its depth is the one reason to refuse it. The string is kept in a
    // variable because the case below holds a bare pointer into it.
    const std::string kDeep = "{\"A\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A player's file that exists but cannot be used fails the fetch; the "not JSON" case ships a
    // good file as well to show that it is not used instead. 1e309 is beyond the largest double,
    // about 1.8e308. It sits in an array, which would be refused anyway, so the expected message
    // shows that the number is caught first, while parsing.
    const Case cases[] = {
        {"the player's file", R"({"A":"from data","N":3,"O":{"x":[1]}})", nullptr, "from data", ""},
        {"the shipped file", nullptr, R"({"A":"shipped"})", "shipped", ""},
        {"the player's file wins", R"({"A":"from data"})", R"({"A":"shipped"})", "from data", ""},
        {"no file", nullptr, nullptr, std::nullopt, "the fetch fails as it does offline"},
        {"not JSON", "{\"A\":", R"({"A":"shipped"})", std::nullopt, "remote-config.json is not valid JSON"},
        {"not an object", "[1]", nullptr, std::nullopt, "remote-config.json is not a JSON object of remote values"},
        {"a number past a double", "[1e309]", nullptr, std::nullopt, "remote-config.json is not valid JSON"},
        {"nested too deep", kDeep.c_str(), nullptr, std::nullopt,
         "remote-config.json is refused: it nests arrays and objects more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::IO::Testing::TemporaryDataFolder data, simulator;
        if (c.dataFile) data.Write("remote-config.json", c.dataFile);
        if (c.shippedFile) simulator.Write("remote-config.json", c.shippedFile);
        Engine::LogCapture log;
        Engine::Scene scene;
        const DesktopServices desktop = Desktop(scene, data, simulator);
        IRemoteConfig& remote = *desktop.bundle->remoteConfig;
        // Empty means that the callback has not run, which a plain bool could not tell from a
        // result of false.
        std::optional<bool> completed;
        remote.FetchAsync(std::chrono::seconds(60), [&](const FetchResult& result) { completed = result.completed; });
        EXPECT_FALSE(completed.has_value());
        scene.Tick(0.1f);
        scene.Tick(0.1f);
        // The fetch counts as completed even in the cases where it fails. Success or failure is
        // read from the status below.
        EXPECT_EQ(completed, true);
        EXPECT_EQ(remote.GetValue("A"), std::nullopt) << "nothing is active before the activation";
        EXPECT_EQ(remote.Info().lastFetchStatus, c.value ? LastFetchStatus::Success : LastFetchStatus::Failure);
        // Activated after failed fetches too, which must leave "A" without a value.
        remote.ActivateAsync([](bool) {});
        scene.Tick(0.1f);
        scene.Tick(0.1f);
        EXPECT_EQ(remote.GetValue("A"), c.value);
        EXPECT_EQ(remote.GetValue("Missing"), std::nullopt);
        // Picks out the first case, whose file also holds N and O. Values that are not strings are
        // handed out as compact JSON text, so the number 3 reads as "3".
        if (c.dataFile && c.value == "from data" && !c.shippedFile) {
            EXPECT_EQ(remote.GetValue("N"), "3");
            EXPECT_EQ(remote.GetValue("O"), R"({"x":[1]})");
        }
        // A fetch that works logs nothing, and one that fails logs a single line. All levels are
        // counted, so an extra message of any kind fails the case.
        ASSERT_EQ(log.Lines().size(), c.logged.empty() ? 0u : 1u);
        if (!c.logged.empty()) {
            EXPECT_NE(log.Lines()[0].message.find(c.logged), std::string::npos) << log.Lines()[0].message;
        }
    }
}

TEST(DesktopServices, ARewardedVideoIsATimedOverlayWatchedOutClosedEarlyOrRunToItsEnd) {
    Engine::IO::Testing::TemporaryDataFolder data, simulator;
    Engine::Scene scene;
    Engine::LogCapture log;
    const DesktopServices desktop = Desktop(scene, data, simulator);
    DesktopAdMediation& ads = *desktop.adMediation;
    ASSERT_EQ(desktop.bundle->adMediation.get(), &ads);

    // Writes all the events into one list, so the checks cover their order across the different
    // events and not just their number.
    struct Recorder {
        Strings seen;
        void Loaded(const std::string& id, const AdInfo&) { seen.push_back("loaded " + id); }
        void DisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) { seen.push_back("display failed"); }
        void Hidden(const std::string&, const AdInfo&) { seen.push_back("hidden"); }
        void Reward(const std::string&, const AdReward&, const AdInfo&) { seen.push_back("reward"); }
        void Revenue(const std::string&, const AdInfo& info) { seen.push_back("revenue " + info.networkName); }
    } recorder;
    ads.RewardedAdLoaded.Subscribe(&recorder, &Recorder::Loaded);
    ads.RewardedAdDisplayFailed.Subscribe(&recorder, &Recorder::DisplayFailed);
    ads.RewardedAdHidden.Subscribe(&recorder, &Recorder::Hidden);
    ads.RewardedAdReceivedReward.Subscribe(&recorder, &Recorder::Reward);
    ads.RewardedAdRevenuePaid.Subscribe(&recorder, &Recorder::Revenue);
    // Each frame lasts half a second, so two frames are one second of loading or of video.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) scene.Tick(0.5f);
    };
    // Hands over what was heard and empties the list, so each check sees what happened since the
    // one before.
    auto takeSeen = [&] { return std::exchange(recorder.seen, {}); };

    ads.ShowRewardedAd("rv", std::nullopt, std::nullopt);
    frames(2);
    EXPECT_EQ(takeSeen(), Strings{"display failed"}) << "nothing loaded yet";

    // Leaves a video on screen that has already run for two frames. Those frames also let the
    // revenue event arrive, which the checks below expect before the reward or the closing.
    auto loadAndShow = [&] {
        ads.LoadRewardedAd("rv");
        frames(2);
        EXPECT_FALSE(ads.IsRewardedAdReady("rv")) << "loading takes a second";
        frames(1);
        EXPECT_TRUE(ads.IsRewardedAdReady("rv"));
        ads.ShowRewardedAd("rv", std::nullopt, std::nullopt);
        EXPECT_TRUE(ads.IsShowingRewarded());
        EXPECT_FALSE(ads.IsRewardedAdReady("rv"));
        frames(2);
    };
    loadAndShow();
    // No tick follows before the check, so closing must raise its event inside the call. Watching
    // to the end, below, does the same.
    ads.CloseRewardedVideo();
    EXPECT_FALSE(ads.IsShowingRewarded());
    EXPECT_EQ(takeSeen(), (Strings{"loaded rv", "revenue Desktop Simulator", "hidden"})) << "closed early: no reward";

    loadAndShow();
    ads.WatchRewardedVideo();
    EXPECT_EQ(takeSeen(), (Strings{"loaded rv", "revenue Desktop Simulator", "reward", "hidden"}));

    loadAndShow();
    // With the two frames inside loadAndShow this makes ten, or 5.0 seconds, and the video is
    // still up; the next two frames end it. The second video was shown five frames before this
    // one, so a leftover countdown of its own would have closed this video too soon.
    frames(8);
    EXPECT_TRUE(ads.IsShowingRewarded());
    frames(2);
    EXPECT_FALSE(ads.IsShowingRewarded());
    // Ten more seconds give any countdown left over time to raise a second reward or closing.
    frames(20);
    EXPECT_EQ(takeSeen(), (Strings{"loaded rv", "revenue Desktop Simulator", "reward", "hidden"}))
        << "the video ends by itself after five seconds, once; earlier videos' countdowns do nothing";
    // With nothing on screen, closing raises no event.
    ads.CloseRewardedVideo();
    EXPECT_TRUE(takeSeen().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "closed early; it grants nothing"));

    // The recorder is declared after the services and so is destroyed before them. Unsubscribing
    // takes the same pair of object and method as subscribing and leaves no pointer to it behind.
    ads.RewardedAdLoaded.Unsubscribe(&recorder, &Recorder::Loaded);
    ads.RewardedAdDisplayFailed.Unsubscribe(&recorder, &Recorder::DisplayFailed);
    ads.RewardedAdHidden.Unsubscribe(&recorder, &Recorder::Hidden);
    ads.RewardedAdReceivedReward.Unsubscribe(&recorder, &Recorder::Reward);
    ads.RewardedAdRevenuePaid.Unsubscribe(&recorder, &Recorder::Revenue);
}

} // namespace

namespace {

// The store must be one object seen from both sides: a purchase made through the bundle has to be
// the one that the simulator's own side can answer.
TEST(DesktopServices, TheStoreSellsTheCatalogueItIsGivenAndTheBundleHandsOutTheSameStore) {
    Engine::IO::Testing::TemporaryDataFolder data, simulator;
    Engine::Scene scene;
    DesktopServicesOptions options;
    options.dataFolder = data.Path();
    options.simulatorFolder = simulator.Path();
    options.storeCatalogue = {{"coins_small", "$0.99"}};
    const DesktopServices desktop = MakeDesktopServices(scene.Tasks(), options);
    ASSERT_EQ(desktop.bundle->store.get(), desktop.store.get());
    EXPECT_EQ(desktop.bundle->store->DisplayPrice("coins_small"), "$0.99");
    EXPECT_EQ(desktop.bundle->store->DisplayPrice("coins_large"), std::nullopt);
    EXPECT_NE(desktop.bundle->reviewService, nullptr);
}

} // namespace
