// The movement registry: walking, turning toward a new heading, the switch, swap-removal and the
// clear after a loss.
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/LookRotation.h"
#include "tests/game/Features/EnemySystem/EnemyFixture.h"

#include <glm/gtx/quaternion.hpp>

namespace EnemyTesting {
namespace {

using EnemyMovementTest = EnemyFixture;

// Movement advances in fixed steps of this length. Fifty of them make one second, as the first
// test below shows, so one step is 0.02 s.
constexpr float kStep = Engine::Time::kFixedDeltaTime;

// The product is the rotation that leads from a to b, and its angle comes back in radians.
// Normalising first keeps rounding from pushing w, the cosine of half the angle, past 1.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::angle(glm::normalize(glm::inverse(a) * b));
}

// Positions are sums of many small float steps, so they are compared with a tolerance, and axis by
// axis so that a failure names the axis.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(EnemyMovementTest, AFreshEnemyFacesTheSpawnRotationAndWalksAlongZAtOneUnitASecond) {
    // The 30° turn separates facing from walking. Along its facing the enemy would end near (2.5,
    // 0, 0.87); it ends at (2, 0, 1), because the first walk follows world z whatever the
    // rotation.
    spawn->SetEulerAngles({0, 30, 0});
    BusSystem::CallLevelStart();
    EnemyBehaviour& enemy = SpawnRegistered({2, 0, 0}, /*zSpeed*/ 4.0f, /*smoothing*/ 0.0f);
    EXPECT_NEAR(AngleBetween(enemy.GetTransform().Rotation(), spawn->Rotation()), 0.0f, 1e-4f);

    // 50 steps of 0.02 s at one unit a second give z = 1. The zSpeed of 4 does not count yet: it
    // takes effect with the first new heading.
    Steps(50);
    ExpectNear(enemy.GetTransform().Position(), {2, 0, 1});
    const int slot = Movement().SlotOf(enemy.GetTransform());
    EXPECT_EQ(Movement().MovementAt(slot).TargetX, 2.0f);
}

TEST_F(EnemyMovementTest, ANewHeadingSetsTheSpeedAndTheBodyTurnsItsShareOfTheRemainingAnglePerStep) {
    BusSystem::CallLevelStart();
    const float smoothing = 5.0f;
    EnemyBehaviour& enemy = SpawnRegistered({0, 0, 0}, /*zSpeed*/ 3.0f, smoothing);
    const glm::vec3 left(-1, 0, 0);
    // The velocity changes inside this call, to direction times zSpeed = (-3, 0, 0). The rotation
    // is left to the following steps.
    Movement().UpdateMovementDirection(enemy, left);
    const int slot = Movement().SlotOf(enemy.GetTransform());
    ExpectNear(Movement().MovementAt(slot).Velocity, left * 3.0f);

    const glm::quat heading = Engine::LookRotation(left);
    float remaining = AngleBetween(enemy.GetTransform().Rotation(), heading);
    for (int step = 0; step < 3; ++step) {
        const glm::vec3 before = enemy.GetTransform().Position();
        Steps(1);
        const float now = AngleBetween(enemy.GetTransform().Rotation(), heading);
        // The share turned in one step is smoothing times step length, 5 × 0.02 = 0.1, so nine
        // tenths of the angle remain: 90° would go to 81°, 72.9° and 65.6°. Each step is checked
        // against the angle really left by the one before, so rounding errors do not add up.
        EXPECT_NEAR(now, remaining * (1.0f - smoothing * kStep), 1e-3f);
        // The body moves at full speed along the new heading from the first step, 3 × 0.02 = 0.06
        // units, although it still faces elsewhere.
        ExpectNear(enemy.GetTransform().Position() - before, left * 3.0f * kStep);
        remaining = now;
    }
}

TEST_F(EnemyMovementTest, ADirectionMarkerTurnsTheEnemyThatWalksIntoIt) {
    BusSystem::CallLevelStart();
    Engine::GameObject& marker = scene->CreateObject("Marker");
    marker.SetTag("Direction");
    marker.GetTransform().SetPosition({0, 1, 1});
    marker.GetTransform().SetEulerAngles({0, 90, 0}); // forward is +x
    // As a trigger the marker reports the contact without blocking the way.
    marker.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    EnemyBehaviour& enemy = SpawnRegistered({0, 0, 0}, 2.0f);
    // Ten steps at the starting speed cover about 0.2 units and the marker's centre is 1 unit
    // ahead, so the turn comes when the colliders touch, not when the centres meet.
    Steps(10);
    const int slot = Movement().SlotOf(enemy.GetTransform());
    ExpectNear(Movement().MovementAt(slot).Velocity, {2, 0, 0});
}

TEST_F(EnemyMovementTest, ASlowHeadingMovesTheBodyButNeverTurnsIt) {
    BusSystem::CallLevelStart();
    EnemyBehaviour& enemy = SpawnRegistered({0, 0, 0}, /*zSpeed*/ 0.09f, 10.0f);
    Movement().UpdateMovementDirection(enemy, {1, 0, 0}); // squared speed 0.0081, under the 0.01 turning floor
    const glm::quat facing = enemy.GetTransform().Rotation();
    Steps(10);
    // With a smoothing of 10 each step would turn a fifth of the remaining angle, so ten steps
    // without the floor would nearly finish the turn.
    EXPECT_NEAR(AngleBetween(enemy.GetTransform().Rotation(), facing), 0.0f, 1e-5f);
    EXPECT_NEAR(enemy.GetTransform().Position().x, 10 * 0.09f * kStep, 1e-5f);
}

TEST_F(EnemyMovementTest, ASwitchedOffEntryNeitherMovesNorTurnsNorRunsUntilSwitchedOn) {
    BusSystem::CallLevelStart();
    EnemyBehaviour& enemy = SpawnRegistered({0, 0, 0}, 2.0f, 5.0f);
    // The heading is set before the switch goes off, so a velocity and an unfinished turn are both
    // pending. That way the test can see each of them stop and later resume.
    Movement().UpdateMovementDirection(enemy, {1, 0, 0});
    const Engine::Animator& animator = *enemy.GetEnemyAnimator()->GetAnimator();

    EnemyMovementManager::SetMovementEnabledEvent.Raise(&enemy.GetTransform(), false);
    EXPECT_FALSE(Movement().GetMovementEnabled(enemy.GetTransform()));
    // The running animation follows the switch inside the event, before any step.
    EXPECT_FALSE(animator.GetBool(EnemyAnimator::Run));
    const glm::vec3 position = enemy.GetTransform().Position();
    const glm::quat rotation = enemy.GetTransform().Rotation();
    Steps(5);
    EXPECT_EQ(enemy.GetTransform().Position(), position);
    EXPECT_NEAR(AngleBetween(enemy.GetTransform().Rotation(), rotation), 0.0f, 1e-6f);

    EnemyMovementManager::SetMovementEnabledEvent.Raise(&enemy.GetTransform(), true);
    EXPECT_TRUE(animator.GetBool(EnemyAnimator::Run));
    Steps(5);
    // No heading is given again after switching on: the entry kept its velocity and its target
    // while it was off.
    EXPECT_GT(enemy.GetTransform().Position().x, position.x);
    EXPECT_GT(AngleBetween(enemy.GetTransform().Rotation(), rotation), 0.0f);
}

TEST_F(EnemyMovementTest, RemovingAMiddleSlotMovesTheLastEntryIntoIt) {
    // Different speeds and x positions make each record recognisable after the move.
    EnemyBehaviour& first = SpawnRegistered({0, 0, 0}, 1.0f);
    EnemyBehaviour& middle = SpawnRegistered({1, 0, 0}, 2.0f);
    EnemyBehaviour& last = SpawnRegistered({2, 0, 0}, 3.0f);
    Movement().RemoveEnemyByTransform(middle.GetTransform());
    ASSERT_EQ(Movement().Count(), 2);
    EXPECT_EQ(Movement().SlotOf(first.GetTransform()), 0);
    EXPECT_EQ(Movement().SlotOf(last.GetTransform()), 1);
    EXPECT_EQ(Movement().SlotOf(middle.GetTransform()), -1);
    // Slot lookup, transform and movement record have to move together. If one stayed behind, slot
    // 1 would steer the last enemy with the removed one's speed of 2.
    EXPECT_EQ(Movement().TransformAt(1), &last.GetTransform());
    EXPECT_EQ(Movement().MovementAt(1).ZSpeed, 3.0f) << "the records travel with their enemy";
    EXPECT_EQ(Movement().MovementAt(1).TargetX, 2.0f);
}

TEST_F(EnemyMovementTest, AfterALossTheRegistryIsEmptyAndFindsNothing) {
    EnemyBehaviour& enemy = SpawnRegistered();
    BusSystem::CallLevelLose(true);
    EXPECT_EQ(Movement().Count(), 0);
    // The enemy still exists but has no slot any more. Each of these calls has to stop at the
    // failed lookup, which gives -1, and not use it as an index.
    Movement().UpdateMovementDirection(enemy, {1, 0, 0});
    Movement().RemoveEnemyByTransform(enemy.GetTransform());
    EnemyMovementManager::SetMovementEnabledEvent.Raise(&enemy.GetTransform(), false);
    EXPECT_EQ(Movement().Count(), 0);
    EXPECT_FALSE(Movement().GetMovementEnabled(enemy.GetTransform()));
    EXPECT_TRUE(enemy.GetEnemyAnimator()->GetAnimator()->GetBool(EnemyAnimator::Run)) << "the switch found no one";
}

} // namespace
} // namespace EnemyTesting
