/*
 * Runs start-up and shut-down of whole scenes and checks the events raised, the warnings logged
 * and the player record left in storage. The stored text outlives a scene, so a test can write a
 * record, start a scene on it, tear the scene down and read back what was saved. A spy has to
 * subscribe before the scene starts, because the events it notes are raised during start-up. The
 * last test builds a bare scene by hand instead, to see how start-up ends when its references are
 * not there.
 */
#include "game/Features/Bootstrapper/Bootstrapper.h"

#include "engine/core/Log.h"
#include "tests/support/GameSceneTest.h"

#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

// Listens to the start-up events from outside the scene, noting what it saw and when.
struct StartupSpy {
    // One line of text per event in order of arrival, so a single comparison checks events,
    // arguments and order.
    std::vector<std::string> seen;
    StartupSpy() {
        BusSystem::LevelLoad.Subscribe(this, &StartupSpy::OnLevelLoad);
        BusSystem::AppLoadComplete.Subscribe(this, &StartupSpy::OnAppLoadComplete);
    }
    // The bus is not part of any scene and was given this object's address, so both subscriptions
    // must end here. Otherwise the next start in the same process would call a destroyed spy.
    ~StartupSpy() {
        BusSystem::LevelLoad.Unsubscribe(this, &StartupSpy::OnLevelLoad);
        BusSystem::AppLoadComplete.Unsubscribe(this, &StartupSpy::OnAppLoadComplete);
    }
    void OnLevelLoad(int age, int level) { seen.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnAppLoadComplete() { seen.push_back("AppLoadComplete"); }
};

class BootstrapperTest : public TestSupport::GameSceneTest {};

// Warnings about a level that is not where the record or a load said.
int LevelWarnings(const Engine::LogCapture& capture) {
    int count = 0;
    // The phrase picks out the level warnings, so unrelated warnings from start-up do not disturb
    // the count.
    for (const std::string& warning : capture.Messages(Engine::LogLevel::Warning))
        if (warning.find(" of age ") != std::string::npos) ++count;
    return count;
}

TEST_F(BootstrapperTest, FirstStartLoadsLevelZeroOfAgeZeroAndSavesTheNewPlayerOnShutDown) {
    StartupSpy spy;
    Engine::Scene& s = StartNewPlayerScene();
    EXPECT_EQ(spy.seen, (std::vector<std::string>{"LevelLoad 0 0", "AppLoadComplete"}));
    EXPECT_EQ(s.GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(data.Read("GameData.json"), "") << "loading never writes the record";

    TearDownScene();
    // The whole text is compared, so a new field, another default or a changed field order in the
    // record fails here.
    EXPECT_EQ(data.Read("GameData.json"),
              R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,)"
              R"("CoinMultiplierType":0,"TutorialPlayed":false,"EvolveTutorialPlayed":false,"FreeSkip":false})");
}

TEST_F(BootstrapperTest, LoadsTheSavedLevelOfTheSavedAge) {
    // Age 1 and level 2 differ, so swapped arguments would show.
    data.Write("GameData.json", R"({"CurrentTimeline":1,"CurrentLevel":2,"GoldCoins":7})");
    StartupSpy spy;
    StartScene();
    EXPECT_EQ(spy.seen, (std::vector<std::string>{"LevelLoad 1 2", "AppLoadComplete"}));
}

// Three ages of three levels are shipped.
TEST_F(BootstrapperTest, ASavedLevelPastTheAuthoredListsIsCorrectedInTheRecordWarnedOnceAndSavedSo) {
    struct Case {
        int savedAge, savedLevel;
        int age, level; // what the record holds after start-up
    };
    // Valid indices run from 0 to 2, and age and level are corrected separately: 9 1 becomes 2 1,
    // 1 7 becomes 1 2, and -1 -4 becomes 0 0. In 5 5 both are out of range, yet one warning covers
    // them.
    for (const Case& c : {Case{9, 1, 2, 1}, Case{1, 7, 1, 2}, Case{-1, -4, 0, 0}, Case{5, 5, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.savedAge) + " " + std::to_string(c.savedLevel));
        // Written once per case and not per start, so the second start reads what the first one
        // saved.
        data.Write("GameData.json", "{\"CurrentTimeline\":" + std::to_string(c.savedAge) +
                                        ",\"CurrentLevel\":" + std::to_string(c.savedLevel) + "}");
        const std::string held = "\"CurrentTimeline\":" + std::to_string(c.age) + ",\"CurrentLevel\":" + std::to_string(c.level);
        for (int start = 0; start < 2; ++start) {
            Engine::LogCapture capture;
            StartupSpy spy;
            Engine::Scene& s = StartScene();
            // The record belongs to a component of the running scene, so it is read before the
            // teardown below.
            const auto& record = *s.FindObjectOfType<Game::DB::LocalDB>()->GameData();
            EXPECT_EQ(record.CurrentTimeline, c.age);
            EXPECT_EQ(record.CurrentLevel, c.level);
            EXPECT_EQ(spy.seen.front(), "LevelLoad " + std::to_string(c.age) + " " + std::to_string(c.level));
            TearDownScene();
            EXPECT_EQ(LevelWarnings(capture), start == 0 ? 1 : 0)
                << "the first start warns; the saved correction keeps the next one quiet";
            EXPECT_NE(data.Read("GameData.json").find(held), std::string::npos) << data.Read("GameData.json");
        }
    }
}

TEST_F(BootstrapperTest, ASavedLevelWithinTheListsIsLoadedAsItIsWithoutAWarning) {
    // 2 and 2 are the last valid indices, the edge at which a bound that is off by one would warn.
    data.Write("GameData.json", R"({"CurrentTimeline":2,"CurrentLevel":2})");
    Engine::LogCapture capture;
    Engine::Scene& s = StartScene();
    EXPECT_EQ(s.FindObjectOfType<Game::DB::LocalDB>()->GameData()->CurrentLevel, 2);
    EXPECT_EQ(LevelWarnings(capture), 0);
}

TEST_F(BootstrapperTest, ChangesToTheRecordAreSavedAtShutDown) {
    Engine::Scene& s = StartScene();
    auto* localDB = s.FindObjectOfType<Game::DB::LocalDB>();
    ASSERT_NE(localDB, nullptr);
    // The live record is changed in place with no call to save; shut-down alone has to write it.
    localDB->GameData()->GoldCoins = 99;
    s.Tick(0.1f);
    TearDownScene();
    EXPECT_NE(data.Read("GameData.json").find(R"("GoldCoins":99)"), std::string::npos);
}

TEST(BootstrapperWiring, AMissingReferenceIsNamedAndStartUpStopsWithoutCrashing) {
    Engine::LogCapture log;
    {
        // The inner scope destroys the scene before the log is read, so an error logged during
        // teardown would also break the exact list.
        Engine::Scene scene;
        scene.BeginLoad();
        scene.CreateObject("Bootstrapper").AddComponent<Game::Bootstrapper::Bootstrapper>().FindReferences();
        scene.EndLoad();
    }
    // All ten missing references are named rather than just the first. Start-up then stops at the
    // first one it needs, which adds the eleventh line.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Bootstrapper: the scene has nothing for _localDB.",
                                        "Bootstrapper: the scene has nothing for _levelSystemBehaviour.",
                                        "Bootstrapper: the scene has nothing for _coinSystemBehaviour.",
                                        "Bootstrapper: the scene has nothing for _trapManager.",
                                        "Bootstrapper: the scene has nothing for _baseManager.",
                                        "Bootstrapper: the scene has nothing for _energyManager.",
                                        "Bootstrapper: the scene has nothing for _uiSystemBehaviour.",
                                        "Bootstrapper: the scene has nothing for _splashPanel.",
                                        "Bootstrapper: the scene has nothing for _timelineManager.",
                                        "Bootstrapper: the scene has nothing for _reviewPrompt.",
                                        "Bootstrapper: start-up stopped: _localDB is not set."}));
}

} // namespace
