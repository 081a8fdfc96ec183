// The registry of live enemies: the cap, registration order, destroy-all, the celebration after a
// loss and the spawn point.
#include "engine/animation/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/Features/EnemySystem/EnemyFixture.h"

#include <algorithm>

namespace EnemyTesting {
namespace {

using EnemyManagerTest = EnemyFixture;


// This reads the animator's flag, so it tells that a cheer was switched on, not which clip is
// showing at the moment.
bool Celebrating(const EnemyBehaviour& enemy) {
    return enemy.GetEnemyAnimator()->GetAnimator()->GetBool(EnemyAnimator::CelebrateBool);
}

TEST_F(EnemyManagerTest, TheCapRegistersTheTwoHundredFiftiethAndDestroysTheNextWithAWarning) {
    // Each enemy gets its own z. The loop fills the registry to its last free place, and the
    // assertion after it stops the test if that failed, since nothing below means anything with a
    // registry that still has room.
    for (int i = 0; i < EnemyManager::ENEMY_CAP; ++i) SpawnRegistered({0, 0, static_cast<float>(i)});
    ASSERT_EQ(manager->EnemyCount(), EnemyManager::ENEMY_CAP);
    EXPECT_EQ(Movement().Count(), EnemyManager::ENEMY_CAP);

    // The event log and the log capture start after the filling, so they hold just what the one
    // spawn over the cap causes.
    EventLog log;
    Engine::LogCapture capture;
    EnemyBehaviour& refused = SpawnRegistered({5, 0, 0});
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Warning), std::vector<std::string>{"Maximum enemy count reached!"});
    EXPECT_EQ(manager->EnemyCount(), EnemyManager::ENEMY_CAP);
    EXPECT_EQ(Movement().Count(), EnemyManager::ENEMY_CAP);
    EXPECT_EQ(refused.GetTransform().Parent(), nullptr) << "a refused enemy is not taken in";
    EXPECT_FALSE(refused.IsAlive()) << "a refused enemy leaves the scene";
    // An enemy's end is reported when the frame ends, so one frame has to pass before the event
    // can be looked for.
    scene->Tick(1 / 60.f);
    EXPECT_EQ(log.lines, std::vector<std::string>{"EnemyKilled"}) << "its wave still counts it as gone";
}

TEST_F(EnemyManagerTest, RemovalKeepsTheOthersInRegistrationOrder) {
    EnemyBehaviour& first = SpawnRegistered();
    EnemyBehaviour& second = SpawnRegistered();
    EnemyBehaviour& third = SpawnRegistered();
    EXPECT_EQ(&first.GetTransform().Parent()->GetGameObject(), &manager->GetGameObject());

    // Removing the first of three tells shifting from swapping: shifting leaves second, third,
    // while moving the last entry into the gap would leave third, second. The movement registry
    // does swap, so the two registries can hold the same enemies in different orders.
    manager->Remove(first);
    ASSERT_EQ(manager->EnemyCount(), 2);
    EXPECT_EQ(manager->Enemies()[0].Get(), &second);
    EXPECT_EQ(manager->Enemies()[1].Get(), &third);
    // The slot just past the count can still be read and must be cleared, or it would go on
    // pointing at the third enemy, which now sits in slot 1.
    EXPECT_EQ(manager->Enemies()[2].Get(), nullptr);
    EXPECT_EQ(Movement().SlotOf(first.GetTransform()), -1) << "its movement entry goes too";

    // By now slot 0 belongs to the second enemy. A repeated removal has to look the enemy up again
    // and find nothing, not clear the place it once had.
    manager->Remove(first);
    EXPECT_EQ(manager->EnemyCount(), 2) << "removing an enemy twice changes nothing";
    EXPECT_EQ(manager->Enemies()[0].Get(), &second);
}

TEST_F(EnemyManagerTest, ReturnMenuEmptiesTheRegistryAtOnceAndEachEnemyReportsItsEndAfterTheFrame) {
    for (int i = 0; i < 3; ++i) SpawnRegistered();
    EventLog log;
    // The count drops inside the call, while the three events wait for the end of the frame. Code
    // that answers EnemyKilled therefore sees a registry that is already empty.
    BusSystem::CallReturnMenu();
    EXPECT_EQ(manager->EnemyCount(), 0);
    EXPECT_TRUE(log.lines.empty());
    scene->Tick(1 / 60.f);
    EXPECT_EQ(log.lines, std::vector<std::string>(3, "EnemyKilled"));
    EXPECT_EQ(Movement().Count(), 0);
}

TEST_F(EnemyManagerTest, ALossFreezesEveryEnemyAndEachCelebratesAtItsOwnMomentAndStaysRegistered) {
    BusSystem::CallLevelStart();
    std::vector<EnemyBehaviour*> enemies;
    for (int i = 0; i < 6; ++i) enemies.push_back(&SpawnRegistered({static_cast<float>(i), 0, 0}));
    // A few steps of walking come first, so that the loss stops enemies that are really under way.
    Steps(3);

    BusSystem::CallLevelLose(false);
    EXPECT_FALSE(manager->IsGameRunning());
    for (EnemyBehaviour* enemy : enemies) EXPECT_TRUE(enemy->GetRigidbody()->IsKinematic());
    EXPECT_EQ(Movement().Count(), 0) << "the movement registry empties itself after the stop";
    // The positions are copied right after the loss, before any further frame, so the exact
    // comparison below catches even a small drift. The lambda is called on the spot, which lets
    // the list be const.
    const std::vector<glm::vec3> frozen = [&] {
        std::vector<glm::vec3> at;
        for (EnemyBehaviour* enemy : enemies) at.push_back(enemy->GetTransform().Position());
        return at;
    }();

    // The two runs bracket the random-looking spread of moments: 0.09 s is just short of the
    // earliest cheer at 0.1 s, and 0.09 + 0.13 = 0.22 s is just past the latest at 0.2 s.
    Run(0.09f);
    for (EnemyBehaviour* enemy : enemies) EXPECT_FALSE(Celebrating(*enemy)) << "no one cheers before 0.1 s";
    Run(0.13f);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_TRUE(Celebrating(*enemies[i])) << "every enemy cheers by 0.2 s";
        EXPECT_EQ(enemies[i]->GetTransform().Position(), frozen[i]) << "frozen where the loss found it";
    }
    EXPECT_EQ(manager->EnemyCount(), 6);
}

TEST_F(EnemyManagerTest, ClearingRightAfterALossCancelsTheCheersAndTheNextLossCheersAgain) {
    for (int i = 0; i < 2; ++i) SpawnRegistered();
    BusSystem::CallLevelLose(false);
    // At 0.05 s no cheer is due yet, so both are still waiting when the registry is cleared.
    Run(0.05f);
    BusSystem::CallDestroyAllActiveEnemies();
    EXPECT_EQ(manager->EnemyCount(), 0);
    Run(0.3f);
    EXPECT_EQ(scene->Tasks().WaitingCount(), 0u) << "the waiting celebrations were cancelled";

    // Cancelling must apply to the waiting cheers alone. An enemy registered afterwards still gets
    // its own at the next loss, and 0.25 s is past the latest moment for it.
    EnemyBehaviour& next = SpawnRegistered();
    BusSystem::CallLevelLose(false);
    Run(0.25f);
    EXPECT_TRUE(Celebrating(next));
}

TEST_F(EnemyManagerTest, ACelebrationWhoseEnemyWasDestroyedMeanwhileDoesNothing) {
    SpawnRegistered();
    BusSystem::CallLevelLose(false);
    BusSystem::CallReturnMenu(); // destroys without cancelling
    // The run outlasts the 0.2 s limit, so the waiting task comes due after its enemy is gone and
    // has to end without touching it.
    Run(0.3f);
    EXPECT_EQ(scene->Tasks().WaitingCount(), 0u);
    EXPECT_EQ(manager->EnemyCount(), 0);
}

TEST_F(EnemyManagerTest, EnemiesMoveOnlyWhileALevelRunsAndStillAfterAWin) {
    EnemyBehaviour& enemy = SpawnRegistered();
    Steps(5);
    EXPECT_EQ(enemy.GetTransform().Position(), glm::vec3(0.0f)) << "no level running: no movement";
    BusSystem::CallLevelStart();
    // The win follows the start with no step between them, so all of the movement measured below
    // happens after the win.
    BusSystem::CallLevelWin();
    Steps(5);
    EXPECT_GT(enemy.GetTransform().Position().z, 0.0f);
}

TEST_F(EnemyManagerTest, ANewSpawnPointServesEveryLaterSpawn) {
    EXPECT_EQ(EnemyManager::GetNextSpawnPosition(), glm::vec3(0.0f));
    Engine::Transform& next = scene->CreateObject("NextSpawn").GetTransform();
    next.SetPosition({3, 1, -2});
    next.SetEulerAngles({0, 90, 0});
    BusSystem::CallSetEnemySpawnPoint(&next);
    EXPECT_EQ(EnemyManager::GetNextSpawnPosition(), glm::vec3(3, 1, -2));
    const glm::quat rotation = EnemyManager::GetSpawnRotation();
    // The dot product of two unit quaternions is 1 when they are the same rotation with the same
    // sign.
    EXPECT_NEAR(glm::dot(rotation, next.Rotation()), 1.0f, 1e-5f);

    // Once the object is gone the position falls back to the origin. The first spawn point lay
    // there too, so it is the logged error that shows the point is unset and not restored.
    scene->Destroy(next.GetGameObject());
    Engine::LogCapture capture;
    EXPECT_EQ(EnemyManager::GetNextSpawnPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "spawn point is not set"));
}

} // namespace
} // namespace EnemyTesting
