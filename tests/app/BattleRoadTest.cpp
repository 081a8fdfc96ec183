// The shipped first level played on the real scene: its waves run to a win when each enemy is
// killed at mid-lane, every enemy that is left alone hits the base and is removed at its zone, the
// developer key K counts kills toward the wave, and shutting down mid-level counts nothing.
#include "engine/input/Keyboard.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/WaveSystem/Wave.h"
#include "tests/support/GameSceneTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Features::EnemySystem::Src::EnemyManager;
using Game::Main::BusSystem;

// Counts the battle's events as they are raised.
class BattleLog {
public:
    BattleLog() {
        BusSystem::WaveLoad.Subscribe(this, &BattleLog::OnWaveLoad);
        BusSystem::WaveEnd.Subscribe(this, &BattleLog::OnWaveEnd);
        BusSystem::LevelWin.Subscribe(this, &BattleLog::OnLevelWin);
        BusSystem::HitBase.Subscribe(this, &BattleLog::OnHitBase);
        BusSystem::EnemyKilled.Subscribe(this, &BattleLog::OnEnemyKilled);
        BusSystem::EnemyKilledWithGold.Subscribe(this, &BattleLog::OnEnemyKilledWithGold);
    }
    ~BattleLog() {
        BusSystem::WaveLoad.Unsubscribe(this, &BattleLog::OnWaveLoad);
        BusSystem::WaveEnd.Unsubscribe(this, &BattleLog::OnWaveEnd);
        BusSystem::LevelWin.Unsubscribe(this, &BattleLog::OnLevelWin);
        BusSystem::HitBase.Unsubscribe(this, &BattleLog::OnHitBase);
        BusSystem::EnemyKilled.Unsubscribe(this, &BattleLog::OnEnemyKilled);
        BusSystem::EnemyKilledWithGold.Unsubscribe(this, &BattleLog::OnEnemyKilledWithGold);
    }
    std::vector<std::string> waves;
    int hits = 0, departures = 0, kills = 0;
    bool won = false;

private:
    void OnWaveLoad(int index) { waves.push_back("WaveLoad " + std::to_string(index)); }
    void OnWaveEnd() { waves.push_back("WaveEnd"); }
    void OnLevelWin() {
        waves.push_back("LevelWin");
        won = true;
    }
    void OnHitBase(float) { ++hits; }
    void OnEnemyKilled(glm::vec3) { ++departures; }
    void OnEnemyKilledWithGold(glm::vec3, int) { ++kills; }
};

class BattleRoadTest : public TestSupport::GameSceneTest {
protected:
    void TearDown() override {
        TearDownScene();
        log.reset(); // before the check that the hub is left empty
        GameSceneTest::TearDown();
    }

    /// Plays the loaded level from LevelStart until it is won or `seconds` have passed; each frame
    /// `eachFrame` may act on the live enemies.
    template <class EachFrame>
    void Play(float seconds, EachFrame eachFrame) {
        BusSystem::CallLevelStart();
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !log->won; ++frame) {
            scene->Tick(1.0f / 60.0f);
            eachFrame(*scene->FindObjectOfType<EnemyManager>());
        }
    }
    int LevelEnemyCount() {
        auto* levels = scene->FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager();
        return levels->CurrentLevel()->GetTotalEnemyCount();
    }

    std::unique_ptr<BattleLog> log = std::make_unique<BattleLog>();
};

TEST_F(BattleRoadTest, KillingEachEnemyAtMidLaneWinsTheFirstLevelWaveByWave) {
    StartScene();
    const int total = LevelEnemyCount();
    ASSERT_GT(total, 0);
    Play(600.0f, [](EnemyManager& enemies) {
        std::vector<Engine::Ref<EnemyBehaviour>> past;
        for (const auto& enemy : enemies.Enemies())
            if (enemy && enemy->GetTransform().Position().z > 20.0f) past.push_back(enemy);
        for (const auto& enemy : past) enemy->Damage(1.0e6f);
    });
    ASSERT_TRUE(log->won) << "the level was not won";
    const auto* levels = scene->FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>();
    const int waveCount = levels->GetWaveManager()->WaveCount();
    std::vector<std::string> expected;
    for (int wave = 0; wave < waveCount; ++wave) {
        expected.push_back("WaveLoad " + std::to_string(wave));
        expected.push_back("WaveEnd");
    }
    expected.push_back("LevelWin");
    EXPECT_EQ(log->waves, expected);
    EXPECT_EQ(log->kills, total);
    EXPECT_EQ(log->hits, 0) << "no enemy got past mid-lane";
}

TEST_F(BattleRoadTest, EnemiesLeftAloneEachHitTheBaseOnceAndAreRemovedAtItsZone) {
    StartScene();
    const int total = LevelEnemyCount();
    // A base that cannot fall, so that every enemy reaches it.
    scene->FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>()->GodMode();
    Play(600.0f, [](EnemyManager&) {});
    EXPECT_EQ(log->hits, total);
    EXPECT_EQ(log->departures, total);
    EXPECT_EQ(log->kills, 0);
    EXPECT_EQ(scene->FindObjectOfType<EnemyManager>()->EnemyCount(), 0);
}

TEST_F(BattleRoadTest, AsManyPressesOfKAsTheFirstWaveHasEnemiesEndIt) {
    StartScene();
    const auto* level = scene->FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager()->CurrentLevel();
    const int enemies = level->Waves.front()->EnemyCount();
    ASSERT_GT(enemies, 1);
    BusSystem::CallLevelStart();
    const auto pressK = [this] {
        scene->System<Engine::Keyboard>().Tap(Engine::Key::K);
        scene->Tick(1.0f / 60.0f);
    };
    for (int press = 1; press < enemies; ++press) pressK();
    EXPECT_EQ(log->waves, std::vector<std::string>{"WaveLoad 0"});
    pressK();
    EXPECT_EQ(log->waves, (std::vector<std::string>{"WaveLoad 0", "WaveEnd"}));
}

TEST_F(BattleRoadTest, ShuttingDownDuringTheLastWaveIsNeitherItsEndNorAWin) {
    StartScene();
    // The earlier waves' enemies die as they come; the game shuts down once all of the last wave's
    // walk the lane.
    BusSystem::CallLevelStart();
    const int waveCount = scene->FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetWaveManager()->WaveCount();
    ASSERT_GT(waveCount, 1);
    const std::string lastWave = "WaveLoad " + std::to_string(waveCount - 1);
    const auto* level = scene->FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager()->CurrentLevel();
    const int lastWaveEnemies = level->Waves.back()->EnemyCount();
    auto& enemies = *scene->FindObjectOfType<EnemyManager>();
    for (int frame = 0; frame < 600 * 60; ++frame) {
        scene->Tick(1.0f / 60.0f);
        if (!log->waves.empty() && log->waves.back() == lastWave) {
            if (enemies.EnemyCount() == lastWaveEnemies) break;
            continue;
        }
        const std::vector<Engine::Ref<EnemyBehaviour>> standing(enemies.Enemies().begin(), enemies.Enemies().end());
        for (const auto& enemy : standing)
            if (enemy) enemy->Damage(1.0e6f);
    }
    ASSERT_EQ(log->waves.back(), lastWave);
    ASSERT_EQ(enemies.EnemyCount(), lastWaveEnemies);
    TearDownScene();
    EXPECT_EQ(log->waves.back(), lastWave) << "shut-down counted the enemies it took away";
    EXPECT_FALSE(log->won);
}

} // namespace
