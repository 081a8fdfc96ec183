#include "game/Features/Bootstrapper/Bootstrapper.h"

#include "engine/core/Log.h"
#include "tests/support/GameSceneTest.h"

#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

// Listens to the start-up events from outside the scene, noting what it saw and when.
struct StartupSpy {
    std::vector<std::string> seen;
    StartupSpy() {
        BusSystem::LevelLoad.Subscribe(this, &StartupSpy::OnLevelLoad);
        BusSystem::AppLoadComplete.Subscribe(this, &StartupSpy::OnAppLoadComplete);
    }
    ~StartupSpy() {
        BusSystem::LevelLoad.Unsubscribe(this, &StartupSpy::OnLevelLoad);
        BusSystem::AppLoadComplete.Unsubscribe(this, &StartupSpy::OnAppLoadComplete);
    }
    void OnLevelLoad(int age, int level) { seen.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnAppLoadComplete() { seen.push_back("AppLoadComplete"); }
};

class BootstrapperTest : public TestSupport::GameSceneTest {};

TEST_F(BootstrapperTest, FirstStartLoadsLevelZeroOfAgeZeroAndSavesTheNewPlayerOnShutDown) {
    StartupSpy spy;
    Engine::Scene& s = StartNewPlayerScene();
    EXPECT_EQ(spy.seen, (std::vector<std::string>{"LevelLoad 0 0", "AppLoadComplete"}));
    EXPECT_EQ(s.GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(data.Read("GameData.json"), "") << "loading never writes the record";

    TearDownScene();
    EXPECT_EQ(data.Read("GameData.json"),
              R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,)"
              R"("CoinMultiplierType":0,"TutorialPlayed":false,"EvolveTutorialPlayed":false,"FreeSkip":false})");
}

TEST_F(BootstrapperTest, LoadsTheSavedLevelOfTheSavedAge) {
    data.Write("GameData.json", R"({"CurrentTimeline":1,"CurrentLevel":2,"GoldCoins":7})");
    StartupSpy spy;
    StartScene();
    EXPECT_EQ(spy.seen, (std::vector<std::string>{"LevelLoad 1 2", "AppLoadComplete"}));
}

TEST_F(BootstrapperTest, ChangesToTheRecordAreSavedAtShutDown) {
    Engine::Scene& s = StartScene();
    auto* localDB = s.FindObjectOfType<Game::DB::LocalDB>();
    ASSERT_NE(localDB, nullptr);
    localDB->GameData()->GoldCoins = 99;
    s.Tick(0.1f);
    TearDownScene();
    EXPECT_NE(data.Read("GameData.json").find(R"("GoldCoins":99)"), std::string::npos);
}

TEST(BootstrapperWiring, AMissingReferenceIsNamedAndStartUpStopsWithoutCrashing) {
    Engine::LogCapture log;
    {
        Engine::Scene scene;
        scene.BeginLoad();
        scene.CreateObject("Bootstrapper").AddComponent<Game::Bootstrapper::Bootstrapper>().FindReferences();
        scene.EndLoad();
    }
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
