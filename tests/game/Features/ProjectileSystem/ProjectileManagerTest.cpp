// The hero's shots: the pool, the flight arc, the trail, arrival and its damage, and a reused
// shot aiming at its own target.
#include "game/Features/ProjectileSystem/ProjectileManager.h"

#include "engine/core/Log.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/game/Features/HeroSystem/BattleSceneTest.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>
#include <numbers>

namespace BattleTest {
namespace {

using Game::Features::ProjectileSystem::Src::Projectile;
using Game::Features::ProjectileSystem::Src::ProjectileManager;
using Game::Features::ProjectileSystem::Src::ProjectileScriptableObject;

// Compares each component with an absolute tolerance of 1e-4, because positions built from a sine
// and summed time steps don't match exactly.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

/// A one-second flight: four frames of the fixture's clock.
class ProjectileManagerTest : public BattleSceneTest {
protected:
    void SetUp() override {
        // The asset's damage of 1 differs from the 7 that Launch passes, so a test can tell which
        // one reached the enemy. Trail points last 5 s, longer than the 1 s flight, so a returned
        // shot still has old points to clear.
        Load({{"shot.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Template", "name": "Shot",
                              "components": [{"type": "TrailRenderer", "fields": {"time": 5, "minVertexDistance": 0.01}},
                                             {"type": "Projectile", "fields": {"_trailRenderer": "Shot"}}]})"},
              {"shot-data.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "ProjectileScriptableObject",
                                   "fields": {"Prefab": "shot.json", "ProjectileData": {"Damage": 1, "Duration": 1}}})"}});
        manager = &scene->CreateObject("Projectiles").AddComponent<ProjectileManager>();
        // Must come before the first frame: the manager needs the asset when it starts, and
        // reports an error without one.
        manager->SetProjectileAsset(&Asset<ProjectileScriptableObject>("shot-data.json"));
        Frames(1); // the manager starts and fills its pool
    }

    // The `true` counts inactive objects too; shots waiting in the pool are inactive and would
    // otherwise be missed.
    std::size_t ProjectileObjects() { return scene->FindObjectsOfType<Projectile>(true).size(); }
    /// Launches a shot and answers it.
    Projectile& Launch(glm::vec3 from, EnemyBehaviour* target, float damage = 7.0f) {
        // Relies on a new shot being appended at the back of the active list. The reference stays
        // usable after arrival, because a returned shot is deactivated and kept.
        manager->SpawnProjectile(from, target, damage);
        return *manager->ActiveProjectiles().back().Get();
    }
    /// One frame of the clock, then one flight step of the shot.
    void Fly(Projectile& shot) {
        // The clock moves first so that the step covers this frame's 0.25 s. Going past the
        // manager leaves out arrival handling: no damage is dealt and the shot isn't returned to
        // the pool.
        Frames(1);
        shot.UpdatePosition();
    }
    /// Frames with the manager moving every shot, until none is in flight (at most `limit`).
    void FlyAll(int limit = 8) {
        // Eight frames are 2 s, twice the flight time, so a shot that fails to arrive can't hang
        // the test. Running out of frames isn't reported here; the caller checks the list.
        for (int i = 0; i < limit && !manager->ActiveProjectiles().empty(); ++i) {
            Frames(1);
            manager->UpdateProjectiles();
        }
    }

    ProjectileManager* manager = nullptr;
};

TEST_F(ProjectileManagerTest, ThePoolIsPrewarmedAndALaunchReusesAReturnedShot) {
    EXPECT_EQ(ProjectileObjects(), ProjectileManager::kPrewarmCount);
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {4, 0, 0});
    Projectile& first = Launch({0, 1, 0}, &enemy);
    EXPECT_EQ(ProjectileObjects(), ProjectileManager::kPrewarmCount) << "a launch made a new shot while the pool had one";
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());

    FlyAll();
    EXPECT_TRUE(manager->ActiveProjectiles().empty());
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "an arrived shot stays out of the pool";

    Projectile& second = Launch({0, 1, 0}, &enemy);
    // The same address means the same object. The tests on reused shots below depend on the last
    // returned shot being launched next.
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(ProjectileObjects(), ProjectileManager::kPrewarmCount);
}

struct ArcPoint {
    // Counted from the launch, not from the previous row.
    int frames;         // flight steps of 0.25 s
    glm::vec3 position; // from (0, 2, 0) to an enemy standing at (8, 0, 4): end height 1
    bool arrived;
};

TEST_F(ProjectileManagerTest, TheArcRisesTwoAboveTheLineAtHalfTimeAndEndsAtTheTargetAtTheDuration) {
    // Lift at a quarter and at three quarters of the flight: 2 * sin(45°), about 1.414. The sine
    // makes both equal.
    const float quarterArc = 2.0f * std::sin(std::numbers::pi_v<float> / 4.0f);
    // Height is the straight line from 2 down to 1 plus the lift: 1.75 + 1.414 = 3.164 after one
    // step, 1.5 + 2 = 3.5 after two, 1.25 + 1.414 = 2.664 after three.
    const std::vector<ArcPoint> arc = {
        {1, {2, 2.0f - 0.25f + quarterArc, 1}, false},
        {2, {4, 1.5f + 2.0f, 2}, false},
        {3, {6, 2.0f - 0.75f + quarterArc, 3}, false},
        {4, {8, 1, 4}, true},
        {5, {8, 1, 4}, true}, // a step after arrival changes nothing
    };
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {8, 0, 4});
    Projectile& shot = Launch({0, 2, 0}, &enemy);
    ExpectNear(shot.GetTransform().Position(), {0, 2, 0});
    int frames = 0;
    for (const ArcPoint& point : arc) {
        // `frames` carries over between rows, so one flight passes through all the points instead
        // of restarting for each.
        while (frames < point.frames) {
            Fly(shot);
            ++frames;
        }
        SCOPED_TRACE("after " + std::to_string(frames) + " steps");
        ExpectNear(shot.GetTransform().Position(), point.position);
        EXPECT_EQ(shot.HasArrivedAtTarget(), point.arrived);
    }
    // Five steps add up to 1.25 s, so the elapsed time has to stop at the duration.
    EXPECT_FLOAT_EQ(shot.elapsedTime, 1.0f);
}

TEST_F(ProjectileManagerTest, TheEndHeightFollowsTheTargetButItsGroundPointIsFixedAtLaunch) {
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {8, 0, 4});
    Projectile& shot = Launch({0, 2, 0}, &enemy);
    // Moved after launch on all three axes: x and z must be ignored, while the new y of 3 gives an
    // end height of 3 + 1 = 4.
    enemy.GetTransform().SetPosition({20, 3, 20});
    for (int i = 0; i < 4; ++i) Fly(shot);
    ExpectNear(shot.GetTransform().Position(), {8, 4, 4});
}

TEST_F(ProjectileManagerTest, ATargetDestroyedInFlightEndsTheArcAtHeightOne) {
    // Standing at height 3 makes the fallback visible: a living target, or its remembered height,
    // would end the arc at 4 instead of 1.
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {8, 3, 4});
    Projectile& shot = Launch({0, 2, 0}, &enemy);
    Fly(shot);
    scene->Destroy(enemy.GetGameObject());
    for (int i = 0; i < 3; ++i) Fly(shot);
    ExpectNear(shot.GetTransform().Position(), {8, 1, 4});
    EXPECT_TRUE(shot.HasArrivedAtTarget());
}

TEST_F(ProjectileManagerTest, AnArrivingShotDealsItsDamageOnceAndGoesBack) {
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {4, 0, 0});
    Launch({0, 1, 0}, &enemy, 7.0f);
    // Three frames are 0.75 s of the 1 s flight; the first FlyAll below supplies the fourth and
    // the arrival.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        manager->UpdateProjectiles();
    }
    EXPECT_FLOAT_EQ(enemy.HealthData.Health, 100.0f) << "damage dealt before arrival";
    FlyAll();
    // 100 - 7 = 93; the asset's own damage of 1 would leave 99.
    EXPECT_FLOAT_EQ(enemy.HealthData.Health, 93.0f);
    FlyAll();
    EXPECT_FLOAT_EQ(enemy.HealthData.Health, 93.0f);
}

TEST_F(ProjectileManagerTest, AShotWhoseTargetIsGoneArrivesHarmlesslyAndGoesBack) {
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {4, 0, 0});
    Projectile& shot = Launch({0, 1, 0}, &enemy);
    scene->Destroy(enemy.GetGameObject());
    FlyAll();
    EXPECT_TRUE(manager->ActiveProjectiles().empty());
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
}

TEST_F(ProjectileManagerTest, AReusedShotAimsAtItsOwnTargetNeverThePreviousOne) {
    EnemyBehaviour& first = MakeEnemy("First", {8, 0, 4});
    EnemyBehaviour& second = MakeEnemy("Second", {-6, 0, 2});
    Projectile& shot = Launch({0, 2, 0}, &first);
    // The first flight has to finish, or the shot would still be in use and the next launch would
    // take another one.
    FlyAll();

    ASSERT_EQ(&Launch({0, 2, 0}, &second), &shot);
    FlyAll();
    // Read after the shot went back to the pool, where its transform keeps the end position. A
    // leftover first target would give (8, 1, 4).
    ExpectNear(shot.GetTransform().Position(), {-6, 1, 2});

    // A shot released at an enemy that is already gone comes down where it was launched.
    ASSERT_EQ(&Launch({1, 2, 1}, nullptr), &shot);
    FlyAll();
    // With no target the launch point's x and z are kept, and the end height is 1, as for a
    // destroyed target.
    ExpectNear(shot.GetTransform().Position(), {1, 1, 1});
}

TEST_F(ProjectileManagerTest, AReusedShotStartsWithACleanTrailThatShowsOneFrameAfterLaunch) {
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {8, 0, 4});
    Projectile& shot = Launch({0, 2, 0}, &enemy);
    FlyAll();
    Engine::TrailRenderer& trail = *shot.Trail();
    // Without old points here, the empty trail checked later would prove nothing about clearing.
    ASSERT_GT(trail.PositionCount(), 1u) << "the first flight drew no trail";

    // Relaunched from inside a frame, as the hero's release does.
    auto& launcher = scene->CreateObject("Launcher").AddComponent<Engine::Testing::Action>();
    launcher.Arm(Engine::Testing::Action::When::Update, [&] { ASSERT_EQ(&Launch({-3, 2, -3}, &enemy), &shot); });
    Frames(1);
    // The shot has jumped from (8, 1, 4) to (-3, 2, -3). A trail left on or uncleared would join
    // the two places with a streak.
    EXPECT_EQ(trail.PositionCount(), 0u);
    EXPECT_FALSE(trail.Enabled());
    EXPECT_FALSE(trail.Emitting());

    Frames(1);
    EXPECT_TRUE(trail.Enabled());
    EXPECT_TRUE(trail.Emitting());
    ASSERT_GT(trail.PositionCount(), 0u);
    // Nothing calls UpdateProjectiles after the relaunch, so the shot hasn't moved and any other
    // position would be a leftover point.
    for (std::size_t i = 0; i < trail.PositionCount(); ++i) ExpectNear(trail.GetPosition(i), {-3, 2, -3});
}

TEST(ProjectileManagerWithoutAsset, ReportsTheMissingFieldAndDropsShots) {
    // This test doesn't use the fixture, so it registers the game's types itself.
    Game::RegisterGameTypes();
    Engine::Scene scene;
    auto& manager = scene.CreateObject("Projectiles").AddComponent<ProjectileManager>();
    // Has to exist before the tick, which starts the manager and logs the error.
    Engine::LogCapture log;
    scene.Tick(0.25f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_projectileScriptableObject is not set"));
    manager.SpawnProjectile({0, 0, 0}, nullptr, 1.0f);
    EXPECT_TRUE(manager.ActiveProjectiles().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the shot is dropped"));
}

} // namespace
} // namespace BattleTest
