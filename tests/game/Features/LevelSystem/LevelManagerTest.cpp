// The level life cycle: which level a load picks, what it announces and in which order, the scenery
// it makes and drops, and a load during play.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/Instantiate.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/LevelSystem/LevelManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/WaveSystem/IWaveManager.h"
#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::LevelSystem::Level;
using Game::LevelSystem::LevelManager;
using Game::Main::BusSystem;
using TestSupport::LevelDocuments;

// Stands in for the waves: records what the level system asks of them.
class RecordingWaves final : public Game::WaveSystem::IWaveManager {
public:
    // Initialize and Dispose leave no entry, so the expected lists hold only the level's own
    // requests.
    void Initialize() override {}
    void OnLevelStart() override { calls.push_back("OnLevelStart"); }
    void OnLevelLose() override { calls.push_back("OnLevelLose"); }
    void SetContext(Level* level) override { calls.push_back(level ? "SetContext " + level->AssetPath() : "SetContext none"); }
    void Dispose() override {}
    std::vector<std::string> calls;
};

// The level events in the order they were raised.
class EventLog {
public:
    // Each handler turns its event into one line of text, so a test can compare the order and the
    // arguments of a whole sequence at once.
    EventLog() {
        BusSystem::LevelLoad.Subscribe(this, &EventLog::OnLevelLoad);
        BusSystem::LevelLose.Subscribe(this, &EventLog::OnLevelLose);
        BusSystem::ReturnMenu.Subscribe(this, &EventLog::OnReturnMenu);
        BusSystem::SendCurrentLevelData.Subscribe(this, &EventLog::OnSendCurrentLevelData);
        BusSystem::SendTimelineData.Subscribe(this, &EventLog::OnSendTimelineData);
        BusSystem::SetEnemySpawnPoint.Subscribe(this, &EventLog::OnSetEnemySpawnPoint);
    }
    // Must mirror the constructor: a subscription left behind would call into a destroyed log.
    ~EventLog() {
        BusSystem::LevelLoad.Unsubscribe(this, &EventLog::OnLevelLoad);
        BusSystem::LevelLose.Unsubscribe(this, &EventLog::OnLevelLose);
        BusSystem::ReturnMenu.Unsubscribe(this, &EventLog::OnReturnMenu);
        BusSystem::SendCurrentLevelData.Unsubscribe(this, &EventLog::OnSendCurrentLevelData);
        BusSystem::SendTimelineData.Unsubscribe(this, &EventLog::OnSendTimelineData);
        BusSystem::SetEnemySpawnPoint.Unsubscribe(this, &EventLog::OnSetEnemySpawnPoint);
    }
    std::vector<std::string> events;

private:
    void OnLevelLoad(int age, int level) { events.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnLevelLose(bool manual) { events.push_back(std::string("LevelLose ") + (manual ? "true" : "false")); }
    void OnReturnMenu() { events.push_back("ReturnMenu"); }
    void OnSendCurrentLevelData(Level* level) { events.push_back("SendCurrentLevelData " + level->AssetPath()); }
    // Notes the number of ages and the chosen index, so "SendTimelineData 2 1" means the second of
    // two ages.
    void OnSendTimelineData(std::span<Game::TimelineSystem::Timeline* const> ages, int index) {
        events.push_back("SendTimelineData " + std::to_string(ages.size()) + " " + std::to_string(index));
    }
    void OnSetEnemySpawnPoint(Engine::Transform* point) { events.push_back(point ? "SetEnemySpawnPoint" : "SetEnemySpawnPoint none"); }
};

// Two ages: age 0 with levels 10 and 11, age 1 with level 12.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        documents.AddWave(20, {1});
        for (int level : {10, 11, 12}) documents.AddLevel(level, {20});
        documents.AddAge(30, {10, 11});
        documents.AddAge(31, {12});
        documents.AddAgesList(40, {30, 31});
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the errors themselves.
        ASSERT_EQ(documents.Resolve(), std::vector<std::string>{});
        auto& ages = Engine::Serialization::Instantiate(*documents.database->FindTemplate("ages.json"), scene);
        // The manager is given the TimelineManager component, the waves and the scene, all of
        // which have to outlive it.
        manager = std::make_unique<LevelManager>(*ages.GetComponent<Game::TimelineSystem::TimelineManager>(), waves, scene);
        manager->Initialize();
    }
    // Runs while the scene, the waves and the log still exist, since members are destroyed after
    // TearDown.
    void TearDown() override { manager->Dispose(); }

    // Counts over the whole scene, so scenery left from an earlier load is included.
    int EnvironmentCount() {
        return static_cast<int>(scene.FindObjectsOfType<Game::Environment::GameEnvironment>(true).size());
    }

    // Members are destroyed in reverse order: the log and the manager go first, then the waves and
    // the scene, and the documents with their assets last.
    LevelDocuments documents;
    Engine::Scene scene;
    RecordingWaves waves;
    std::unique_ptr<LevelManager> manager;
    // Subscribes when the fixture is constructed, ahead of the manager's Initialize in SetUp. The
    // expected sequences rely on a LevelLoad being noted before the events the manager raises in
    // answer to it.
    EventLog log;
};

TEST_F(LevelManagerTest, AFirstLoadAnnouncesTheLevelThenMakesItsSceneryOnce) {
    BusSystem::CallLevelLoad(0, 1);
    // Index 1 of age 0 is level 11. The spawn point comes last, after the level and the timeline
    // have been announced.
    EXPECT_EQ(log.events, (std::vector<std::string>{"LevelLoad 0 1", "SendCurrentLevelData levels/11.json",
                                                    "SendTimelineData 2 0", "SetEnemySpawnPoint"}));
    ASSERT_EQ(manager->CurrentLevel(), documents.Find<Level>(11));
    ASSERT_NE(manager->CurrentLevel()->SpawnedEnvironment(), nullptr);
    EXPECT_EQ(EnvironmentCount(), 1);
    EXPECT_EQ(Game::Features::EnemySystem::Src::EnemyManager::GetNextSpawnPosition(), glm::vec3(0, 0.5f, 0));
}

TEST_F(LevelManagerTest, ReloadingDropsThePreviousSceneryAtTheEndOfTheFrame) {
    BusSystem::CallLevelLoad(0, 0);
    Game::Environment::GameEnvironment* first = manager->CurrentLevel()->SpawnedEnvironment();
    BusSystem::CallLevelLoad(0, 0);
    // Compared before the frame ends, while the first instance still exists, so the two cannot
    // share an address. After the tick the old pointer must not be used.
    EXPECT_NE(manager->CurrentLevel()->SpawnedEnvironment(), first) << "a new instance for the same level";
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(EnvironmentCount(), 1);
}

TEST_F(LevelManagerTest, ALoadDuringPlayEndsThePlayAsALossByLeavingAndLoadsOnce) {
    BusSystem::CallLevelLoad(0, 0);
    BusSystem::CallLevelStart();
    EXPECT_TRUE(manager->IsLevelStarted());
    log.events.clear();
    BusSystem::CallLevelLoad(1, 0);
    // The first LevelLoad finds a level in play, so it leads to the loss and the return to the
    // menu, and the same load is raised again. Only that second one announces a level, hence a
    // single SendCurrentLevelData.
    EXPECT_EQ(log.events, (std::vector<std::string>{"LevelLoad 1 0", "LevelLose true", "ReturnMenu", "LevelLoad 1 0",
                                                    "SendCurrentLevelData levels/12.json", "SendTimelineData 2 1",
                                                    "SetEnemySpawnPoint"}));
    EXPECT_FALSE(manager->IsLevelStarted());
    // Loading level 12 adds no SetContext, so the waves get their level when play starts, not when
    // it is loaded.
    EXPECT_EQ(waves.calls, (std::vector<std::string>{"SetContext levels/10.json", "OnLevelStart", "OnLevelLose"}));

    log.events.clear();
    BusSystem::CallLevelLoad(0, 1);
    // The four are LevelLoad, SendCurrentLevelData, SendTimelineData and SetEnemySpawnPoint. A
    // started flag left over from the earlier play would add a loss and a return to the menu.
    EXPECT_EQ(log.events.size(), 4u) << "an idle load raises nothing beyond its own announcements";
}

TEST_F(LevelManagerTest, IndicesPastTheAuthoredListsLoadTheNearestLevelWithAWarning) {
    struct Case {
        int age, level;
        const char* loaded;
        int announcedAge;
    };
    // Each index is held to its own list. Age 0 has levels 0 and 1, so level 5 becomes 1, which is
    // level 11; age 4 becomes 1, whose level 0 is 12; -1 and -3 both become 0, giving level 10.
    for (const Case& c : {Case{0, 5, "levels/11.json", 0}, Case{4, 0, "levels/12.json", 1}, Case{-1, -3, "levels/10.json", 0}}) {
        Engine::LogCapture capture;
        log.events.clear();
        BusSystem::CallLevelLoad(c.age, c.level);
        ASSERT_EQ(manager->CurrentLevel(), documents.database->Find<Level>(c.loaded)) << c.age << " " << c.level;
        // The third event of an idle load carries the age actually used, while its LevelLoad entry
        // keeps the numbers as requested.
        EXPECT_EQ(log.events.at(2), "SendTimelineData 2 " + std::to_string(c.announcedAge));
        const auto warnings = capture.Messages(Engine::LogLevel::Warning);
        // One warning per load, even in the last case, where both indices are out of range. Its
        // text quotes the requested numbers, such as "no level 5 of age 0".
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("no level " + std::to_string(c.level) + " of age " + std::to_string(c.age)), std::string::npos)
            << warnings[0];
    }
}

} // namespace
