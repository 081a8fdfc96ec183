// Waves as a level plays them: the spawning schedule counted in physics steps, the count of
// departed enemies, the pause between waves, the win, and the runs that must not mix.
#include "engine/core/Scene.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/WaveSystem/Wave.h"
#include "game/Features/WaveSystem/WaveElementSpawner.h"
#include "game/Features/WaveSystem/WaveManager.h"
#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Features::EnemySystem::Src::EnemyManager;
using Game::LevelSystem::Level;
using Game::Main::BusSystem;
using Game::WaveSystem::Wave;
using Game::WaveSystem::WaveElementSpawner;
using Game::WaveSystem::WaveManager;

// Plays small made-up levels through a wave manager frame by frame and checks which bus events
// come out, in what order and at which physics step. A test builds its level with MakeLevel,
// starts it with OnLevelStart, advances the scene with Frames and reads the WaveLog, which listens
// on the bus and stamps events with the scene's fixed step count. Frames last a sixtieth of a
// second but spawning is counted in steps of 0.02 s, so 6 frames make 5 steps and the frequent
// Frames(30) makes 25. The first two tests need no scene and call the step rounding and the row
// layout directly.
constexpr float kFrame = 1.0f / 60.0f;

// The ties tell this rounding from rounding halves up: 0.25 s is 12.5 steps and gives 12, 0.03 s
// is 1.5 and gives 2, 0.01 s is 0.5 and gives 0, 0.05 s is 2.5 and gives 2.
TEST(WaveSchedule, SecondsBecomeTheNearestWholePhysicsStepHalvesToEven) {
    struct Case {
        float seconds;
        int steps;
    };
    for (const Case& c : {Case{0.25f, 12}, Case{0.2f, 10}, Case{2.0f, 100}, Case{0.03f, 2}, Case{0.01f, 0}, Case{0.05f, 2},
                          Case{0.0f, 0}})
        EXPECT_EQ(Wave::PhysicsStepsFor(c.seconds, 0.02f), c.steps) << c.seconds << " s";
}

TEST(WaveSchedule, RowsSpreadFromTheMiddleOutwardAlternatingSides) {
    const auto row = [](int size) {
        std::vector<float> offsets;
        // The spawner's row state belongs to no object: BeginRow sets the size, GetXPosition then
        // hands out one place per call, and Reset clears up so the next row starts afresh.
        WaveElementSpawner::BeginRow(size);
        for (int i = 0; i < size; ++i) offsets.push_back(WaveElementSpawner::GetXPosition());
        WaveElementSpawner::Reset();
        return offsets;
    };
    // Neighbours stand 2 apart and the left side is filled first. An even row leaves the middle
    // empty and starts at -1 and 1, while an odd row puts its first enemy at 0.
    EXPECT_EQ(row(4), (std::vector<float>{-1, 1, -3, 3}));
    EXPECT_EQ(row(3), (std::vector<float>{0, -2, 2}));
    EXPECT_EQ(row(1), (std::vector<float>{0}));
}

// The wave events with the physics step at which each was raised.
class WaveLog {
public:
    // Each subscription here is paired with one in the destructor. The bus is shared by the whole
    // process, so a handler left behind would be called on a dead log by a later test.
    explicit WaveLog(Engine::Scene& scene) : _scene(scene) {
        BusSystem::WaveLoad.Subscribe(this, &WaveLog::OnWaveLoad);
        BusSystem::WaveStart.Subscribe(this, &WaveLog::OnWaveStart);
        BusSystem::WaveEnd.Subscribe(this, &WaveLog::OnWaveEnd);
        BusSystem::LevelWin.Subscribe(this, &WaveLog::OnLevelWin);
        BusSystem::ShowPowerupsBetweenWavesPopup.Subscribe(this, &WaveLog::OnShow);
        BusSystem::ClosePowerupsBetweenWavesPopup.Subscribe(this, &WaveLog::OnClose);
        BusSystem::AddWaveElement.Subscribe(this, &WaveLog::OnAddWaveElement);
    }
    ~WaveLog() {
        BusSystem::WaveLoad.Unsubscribe(this, &WaveLog::OnWaveLoad);
        BusSystem::WaveStart.Unsubscribe(this, &WaveLog::OnWaveStart);
        BusSystem::WaveEnd.Unsubscribe(this, &WaveLog::OnWaveEnd);
        BusSystem::LevelWin.Unsubscribe(this, &WaveLog::OnLevelWin);
        BusSystem::ShowPowerupsBetweenWavesPopup.Unsubscribe(this, &WaveLog::OnShow);
        BusSystem::ClosePowerupsBetweenWavesPopup.Unsubscribe(this, &WaveLog::OnClose);
        BusSystem::AddWaveElement.Unsubscribe(this, &WaveLog::OnAddWaveElement);
    }
    /// The events without their steps.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, step] : events) names.push_back(name);
        return names;
    }
    /// The step of the first event called `name`, or -1.
    long StepOf(const std::string& name, int occurrence = 0) const {
        // The occurrence counts from zero and goes down only on a matching name, because && skips
        // the decrement otherwise. StepOf("Spawn", 2) therefore passes over two spawns and returns
        // the step of the third.
        for (const auto& [event, step] : events)
            if (event == name && occurrence-- == 0) return step;
        return -1;
    }
    std::vector<std::pair<std::string, long>> events;

private:
    void Add(std::string name) { events.emplace_back(std::move(name), static_cast<long>(_scene.GetTime().FixedStepCount())); }
    void OnWaveLoad(int index) { Add("WaveLoad " + std::to_string(index)); }
    // The number is the wave's place counted from one, not its enemies: a first wave of three
    // enemies logs "WaveStart 1", and a second wave of one logs "WaveStart 2".
    void OnWaveStart(int count) { Add("WaveStart " + std::to_string(count)); }
    void OnWaveEnd() { Add("WaveEnd"); }
    void OnLevelWin() { Add("LevelWin"); }
    void OnShow() { Add("ShowPowerups"); }
    void OnClose() { Add("ClosePowerups"); }
    void OnAddWaveElement(EnemyBehaviour*, Game::Features::EnemySystem::Src::MovementData,
                          Game::Features::EnemySystem::Src::RotationData, float, Engine::Color32) {
        Add("Spawn");
    }
    Engine::Scene& _scene;
};

// Holds one scene with its manager and log. Members are destroyed in reverse order, so the log and
// the manager, which both refer to the scene, go before it.
class WaveManagerTest : public ::testing::Test {
protected:
    /// A level (GUID 10) of the given waves, each a list of row sizes; its scenery is made.
    void MakeLevel(const std::vector<std::vector<int>>& waves) {
        // Waves take GUIDs from 20 upward in playing order, and the level lists them in that
        // order. The documents must be resolved before Find can return the level.
        std::vector<int> guids;
        for (std::size_t w = 0; w < waves.size(); ++w) {
            documents.AddWave(20 + static_cast<int>(w), waves[w]);
            guids.push_back(20 + static_cast<int>(w));
        }
        documents.AddLevel(10, guids);
        ASSERT_EQ(documents.Resolve(), std::vector<std::string>{});
        scene.CreateObject("EnemyManager").AddComponent<EnemyManager>();
        level = documents.Find<Level>(10);
        level->OnCreate(scene);
        manager.Initialize();
        manager.SetContext(level);
    }
    void TearDown() override { manager.Dispose(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(kFrame);
    }
    /// Kills every enemy still standing; their objects go at the end of the next frame.
    void KillAll() {
        // An enemy already killed stays findable until its object goes, so the health check keeps
        // it from being damaged a second time.
        for (EnemyBehaviour* enemy : scene.FindObjectsOfType<EnemyBehaviour>())
            if (enemy->HealthData.Health > 0) enemy->Damage(1000.0f);
    }

    TestSupport::LevelDocuments documents;
    Engine::Scene scene;
    WaveManager manager{scene};
    Level* level = nullptr;
    WaveLog log{scene};
};

// Rows are 10 steps apart, giving 12, 22 and 32, and the popup closes at 32 + 10 + 100 = 142. The
// 200 frames make about 166 steps, enough to see the close.
TEST_F(WaveManagerTest, RowsSpawnOnTheirPhysicsStepsAndTheWaveClosesTwoSecondsAfterTheLast) {
    MakeLevel({{1, 1, 1}});
    const long start = scene.GetTime().FixedStepCount();
    manager.OnLevelStart();
    Frames(200);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"WaveLoad 0", "WaveStart 1", "Spawn", "Spawn", "Spawn", "ClosePowerups"}));
    EXPECT_EQ(log.StepOf("Spawn", 0) - start, 12) << "the 0.25 s start delay is 12.5 steps, rounded to even";
    EXPECT_EQ(log.StepOf("Spawn", 1) - start, 22);
    EXPECT_EQ(log.StepOf("Spawn", 2) - start, 32);
    EXPECT_EQ(log.StepOf("ClosePowerups") - start, 142) << "the last row's delay, then 100 steps";
}

TEST_F(WaveManagerTest, TheScheduleStandsStillWhileTheTimeScaleIsZero) {
    MakeLevel({{1}});
    manager.OnLevelStart();
    scene.GetTime().SetTimeScale(0.0f);
    // At normal speed 120 frames would be 100 steps, far past the spawn at 12. After resuming, the
    // full 12 steps are still to run.
    Frames(120);
    EXPECT_EQ(log.StepOf("Spawn"), -1);
    scene.GetTime().SetTimeScale(1.0f);
    const long resumed = scene.GetTime().FixedStepCount();
    Frames(30);
    EXPECT_EQ(log.StepOf("Spawn") - resumed, 12);
}

TEST_F(WaveManagerTest, ASecondStartCancelsTheFirstStartsSchedule) {
    MakeLevel({{1, 1, 1}});
    manager.OnLevelStart();
    // Fifteen frames are 0.25 s, about 12 steps: the row at step 12 is out and the one at 22 is
    // still pending when the second start comes.
    Frames(15);
    const auto first = log.Names();
    ASSERT_EQ(std::count(first.begin(), first.end(), "Spawn"), 1) << "the first row only";
    manager.OnLevelStart();
    Frames(200);
    const auto names = log.Names();
    // Had the first schedule lived on, its two remaining rows would make this 6 instead of 4, and
    // the popup would close twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Spawn"), 1 + 3) << "the first start spawns no more rows";
    EXPECT_EQ(std::count(names.begin(), names.end(), "ClosePowerups"), 1);
}

TEST_F(WaveManagerTest, ThePauseBetweenWavesStandsStillWhileTheTimeScaleIsZero) {
    MakeLevel({{1}, {1}});
    manager.OnLevelStart();
    Frames(30);
    KillAll();
    Frames(1);
    ASSERT_EQ(log.Names().back(), "WaveEnd");
    scene.GetTime().SetTimeScale(0.0f);
    Frames(300);
    EXPECT_EQ(log.StepOf("WaveLoad 1"), -1);
    scene.GetTime().SetTimeScale(1.0f);
    // The pause lasts 60 frames at normal speed. After 58 it is still running, and the 4 more take
    // it past the end, so the 300 frozen frames used up none of it.
    Frames(58);
    EXPECT_EQ(log.StepOf("WaveLoad 1"), -1) << "the whole second of the pause is still to run";
    Frames(4);
    EXPECT_NE(log.StepOf("WaveLoad 1"), -1);
}

TEST_F(WaveManagerTest, AKillCreditedWithoutAnEnemyCountsTowardTheRunningWaveOnly) {
    MakeLevel({{2}, {1}});
    // If this early kill counted, the first kill after the start would already be the second and
    // would end the wave of two.
    BusSystem::CallEnemyKilled(glm::vec3(0.0f)); // before any start
    manager.OnLevelStart();
    Frames(30);
    BusSystem::CallEnemyKilled(glm::vec3(0.0f));
    EXPECT_EQ(log.StepOf("WaveEnd"), -1);
    BusSystem::CallEnemyKilled(glm::vec3(0.0f));
    EXPECT_EQ(log.Names().back(), "WaveEnd") << "two credited kills end a wave of two";
    Frames(62);
    ASSERT_NE(log.StepOf("WaveLoad 1"), -1);
    manager.OnLevelLose();
    // The second wave has a single enemy, so this one kill would win the level if the loss had not
    // stopped the count.
    BusSystem::CallEnemyKilled(glm::vec3(0.0f));
    EXPECT_EQ(log.StepOf("LevelWin"), -1) << "after a loss nothing counts";
}

TEST_F(WaveManagerTest, AClearedWaveIsFollowedAfterOneSecondAndTheLastOneWins) {
    MakeLevel({{2}, {1}});
    manager.OnLevelStart();
    Frames(30);
    KillAll();
    Frames(1);
    ASSERT_EQ(log.Names().back(), "WaveEnd") << "killed enemies count once their objects are gone";
    Frames(59);
    EXPECT_EQ(log.StepOf("WaveLoad 1"), -1) << "the pause is a whole second";
    Frames(2);
    const auto firstPause = log.Names();
    // Guards the iterator arithmetic below, which needs at least three events.
    ASSERT_GE(firstPause.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(firstPause.end() - 3, firstPause.end()),
              (std::vector<std::string>{"WaveLoad 1", "WaveStart 2", "ShowPowerups"}));
    Frames(30);
    KillAll();
    Frames(1);
    const auto names = log.Names();
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"WaveEnd", "LevelWin"}))
        << "the last wave wins at once, with no pause and no powerups";
}

TEST_F(WaveManagerTest, EnemiesClearedByARestartNeverCountTowardTheNextRun) {
    MakeLevel({{2}});
    manager.OnLevelStart();
    Frames(30);
    ASSERT_EQ(scene.FindObjectsOfType<EnemyBehaviour>().size(), 2u);
    // Retry: the registry clears the enemies, and the same call chain starts the level again.
    BusSystem::CallReturnMenu();
    manager.OnLevelStart();
    Frames(1); // the cleared enemies' objects go here and report it
    // The two cleared enemies would be exactly enough to end the new run's wave of two, before it
    // has spawned anything.
    EXPECT_EQ(log.StepOf("WaveEnd"), -1);
    Frames(30);
    KillAll();
    Frames(1);
    EXPECT_EQ(log.Names().back(), "LevelWin") << "the new run counts its own two enemies";
}

TEST_F(WaveManagerTest, ALossDuringThePauseStopsTheNextWave) {
    MakeLevel({{1}, {1}});
    manager.OnLevelStart();
    Frames(30);
    KillAll();
    // The first of these frames ends the wave and the rest fall inside the pause. The 120 frames
    // after the loss are two seconds, twice what the next wave would need.
    Frames(10);
    manager.OnLevelLose();
    Frames(120);
    EXPECT_EQ(log.StepOf("WaveLoad 1"), -1);
    EXPECT_EQ(log.StepOf("LevelWin"), -1);
}

TEST_F(WaveManagerTest, AnEnemyRefusedAtTheCapStillLetsItsWaveEnd) {
    // One enemy more than the cap allows is refused, so only ENEMY_CAP of them can be killed. The
    // win shows that the refused one is counted as departed too; otherwise the wave would stay one
    // short for good.
    MakeLevel({{EnemyManager::ENEMY_CAP + 1}});
    manager.OnLevelStart();
    Frames(30);
    EXPECT_EQ(scene.FindObjectsOfType<EnemyManager>().front()->EnemyCount(), EnemyManager::ENEMY_CAP);
    KillAll();
    Frames(1);
    EXPECT_EQ(log.Names().back(), "LevelWin");
    EXPECT_TRUE(scene.FindObjectsOfType<EnemyBehaviour>().empty()) << "nothing is left behind";
}

} // namespace
