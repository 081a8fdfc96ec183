// The third level of the first age with its four traps unlocked: the enemies walk through them and
// die from trap damage alone. Kills are credited to the trap nearest to where each enemy fell, and
// the tally is printed.
#include "engine/serialization/AssetDatabase.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/GameAssets.h"
#include "tests/support/GameSceneTest.h"

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::Features::TrapSystem::Src::TrapBehaviour;
using Game::Features::TrapSystem::Src::TrapDataScriptableObject;
using Game::Features::TrapSystem::Src::TrapManager;
using Game::Main::BusSystem;

// Counts the level's outcome from bus events for as long as it lives. It registers its own address
// and keeps a reference to the trap manager, so the manager must outlive it.
class KillLog {
public:
    explicit KillLog(TrapManager& traps) : _traps(traps) {
        BusSystem::EnemyKilledWithGold.Subscribe(this, &KillLog::OnKill);
        BusSystem::HitBase.Subscribe(this, &KillLog::OnHitBase);
        BusSystem::LevelWin.Subscribe(this, &KillLog::OnLevelWin);
        BusSystem::LevelLose.Subscribe(this, &KillLog::OnLevelLose);
    }
    // Mirrors the constructor one for one. The bus outlives this object, and a subscription left
    // behind would call into a destroyed log.
    ~KillLog() {
        BusSystem::EnemyKilledWithGold.Unsubscribe(this, &KillLog::OnKill);
        BusSystem::HitBase.Unsubscribe(this, &KillLog::OnHitBase);
        BusSystem::LevelWin.Unsubscribe(this, &KillLog::OnLevelWin);
        BusSystem::LevelLose.Unsubscribe(this, &KillLog::OnLevelLose);
    }
    std::map<std::string, int> killsPerTrap;
    // Here `hits` counts base-hit events, not the damage they carry.
    int kills = 0, hits = 0;
    bool won = false, lost = false;

private:
    void OnKill(glm::vec3 at, int) {
        ++kills;
        const TrapBehaviour* nearest = nullptr;
        // Compares distance along z alone and ignores sideways offset. For a kill at z = 12 with
        // traps at 5, 10 and 20, the distances are 7, 2 and 8, so the second gets the credit. On a
        // tie the earlier trap keeps it, and unset references are skipped.
        for (const auto& trap : *_traps.TrapBehaviour())
            if (trap && (!nearest || std::abs(trap->GetTransform().Position().z - at.z) <
                                         std::abs(nearest->GetTransform().Position().z - at.z)))
                nearest = trap.Get();
        ++killsPerTrap[nearest ? nearest->GetGameObject().Name() : "none"];
    }
    void OnHitBase(float) { ++hits; }
    void OnLevelWin() { won = true; }
    void OnLevelLose(bool) { lost = true; }
    TrapManager& _traps;
};

// Each id serves twice: to find the trap's asset and to name its progress file.
constexpr const char* kTrapGuids[] = {"07d65df6-e2df-4294-bd6b-8dcebfa956c0", "11382853-baee-46b0-bf0e-67c48cb7ffb8",
                                       "dbaddffb-53a0-4fa4-86a3-79fb9cae9a43", "793c4443-7c9e-4567-afa0-2547853c3426"};

class AllTrapsTest : public TestSupport::GameSceneTest {
protected:
    // The run's trap assets keep a loaded level in memory, and a later test's trap without a
    // progress file would start from it: each goes back to the level it had.
    AllTrapsTest() {
        // Runs before the test body, so the level is read before StartScene can load progress over
        // it.
        for (const char* guid : kTrapGuids) authored.emplace_back(Asset(guid), Asset(guid)->PersistentIndexInProperties);
    }
    // Restoring in the destructor also covers a body that a failed ASSERT leaves early.
    ~AllTrapsTest() override {
        for (const auto& [asset, level] : authored) asset->PersistentIndexInProperties = level;
    }
    // Gives null when the asset found is not trap data.
    static TrapDataScriptableObject* Asset(const char* guid) {
        return dynamic_cast<TrapDataScriptableObject*>(
            Game::GameAssets().FindAsset(*Engine::Serialization::Guid::Parse(guid)));
    }

    std::vector<std::pair<TrapDataScriptableObject*, std::int32_t>> authored;
};

TEST_F(AllTrapsTest, EnemiesWalkingThroughTheFourTrapsDieFromTrapDamageAlone) {
    // A player on the third level with every trap unlocked and saved at its top level.
    data.Write("GameData.json", R"({"CurrentTimeline":0,"CurrentLevel":2,"TutorialPlayed":true,"EvolveTutorialPlayed":true})");
    // Written before StartScene, so that start-up finds the progress. The id in the file name and
    // the one inside must agree.
    for (const char* guid : kTrapGuids)
        data.Write(std::string("Traps/") + guid + ".json",
                   std::string(R"({"Guid":")") + guid + R"(","PersistentIndexInProperties":3,"Unlocked":true})");
    Engine::Scene& s = StartScene();
    auto& traps = *s.FindObjectOfType<TrapManager>();
    // These two are ASSERTs because the loop below dereferences the list and the test means
    // nothing with fewer traps.
    ASSERT_NE(traps.TrapBehaviour(), nullptr);
    ASSERT_EQ(traps.TrapBehaviour()->size(), 4u);
    for (const auto& trap : *traps.TrapBehaviour()) EXPECT_TRUE(trap && trap->GetGameObject().ActiveSelf());
    const int total = s.FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()
                          ->GetLevelManager()->CurrentLevel()->GetTotalEnemyCount();

    // Created before the level starts, so no kill or hit is missed.
    auto log = std::make_unique<KillLog>(traps);
    BusSystem::CallLevelStart();
    // The cap is 36000 ticks of 1/60 second, or 600 simulated seconds. A level still undecided by
    // then leaves `won` false and fails below.
    for (int frame = 0; frame < 600 * 60 && !log->won && !log->lost; ++frame) s.Tick(1.0f / 60.0f);

    // Printed ahead of the checks, so the tally is there to read when one of them fails.
    std::cout << "kills per trap:";
    for (const auto& [trap, count] : log->killsPerTrap) std::cout << ' ' << trap << '=' << count;
    std::cout << " (of " << total << " enemies)\n";
    EXPECT_TRUE(log->won);
    // A win alone would not show this: the count ties the kills heard on the bus to the level's
    // own enemy total.
    EXPECT_EQ(log->kills, total) << "every enemy was killed";
    EXPECT_EQ(log->hits, 0) << "no enemy reached the base";
    EXPECT_GE(log->killsPerTrap.size(), 2u) << "more than one trap did the killing";
    // Unsubscribes while the scene, and the trap manager the log refers to, still exist.
    log.reset();
}

} // namespace
