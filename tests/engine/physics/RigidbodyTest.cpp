// Bodies under the simulation: velocity changes, gravity, kinematic bodies, the Transform both ways,
// and collision contacts between a dynamic body and the ground.
#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Each test places bodies in a scene, changes them through Rigidbody or Transform calls, runs a
// known number of physics steps and compares the result with values worked out by hand from this
// step length. A body joins the simulation at a step, which is why several tests step once before
// acting. Within a step, velocity is updated first and position then moves by the new velocity,
// and the expected positions rely on that order. Parameterised tables cover pushes and gravity,
// while the single tests cover moves, parents, switching kinematic on and off, ground contact and
// rejected settings.
constexpr float kStep = Time::kFixedDeltaTime;

// Compares each component separately, so a failure shows which axis is off. The tolerance applies
// per axis, not to the distance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class Rigidbodies : public PhysicsSceneTest {
protected:
    // Builds a one-unit box named "Ball". The logged messages checked in the last test contain
    // that name.
    Rigidbody& Ball(const glm::vec3& position, bool kinematic, bool useGravity) {
        GameObject& object = MakeBox("Ball", position, glm::vec3(1.0f));
        return AddBody(object, kinematic, useGravity);
    }
};

struct VelocityCase {
    const char* name;
    float mass;
    bool kinematic;
    std::function<void(Rigidbody&)> push; // before the step
    glm::vec3 expectedVelocity;           // after one step, gravity off
    friend void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }
};

class VelocityChange : public Rigidbodies, public ::testing::WithParamInterface<VelocityCase> {};

// The body starts at the origin, so its position after the push equals the new velocity times one
// step. This holds only if the push changes the velocity before the position is advanced.
TEST_P(VelocityChange, OneStepGivesTheExpectedVelocityAndMovesByIt) {
    const VelocityCase& c = GetParam();
    Rigidbody& body = Ball({0, 0, 0}, c.kinematic, false);
    body.SetMass(c.mass);
    Step(); // the body joins the simulation at rest
    c.push(body);
    Step();
    ExpectNear(body.Velocity(), c.expectedVelocity, 1e-4f, "velocity");
    ExpectNear(body.GetTransform().Position(), c.expectedVelocity * kStep, 1e-5f, "moved by one step of it");
}

// Impulses divide by mass at once: (2, 8, 0) on mass 4 gives (0.5, 2, 0). A plain force also
// multiplies by the step length, so 100 on mass 2 gives 50 * kStep.
INSTANTIATE_TEST_SUITE_P(
    Pushes, VelocityChange,
    ::testing::Values(
        VelocityCase{"ImpulseOnOneKilogram", 1.0f, false,
                     [](Rigidbody& b) { b.AddForce({3, 0, -1}, ForceMode::Impulse); }, {3, 0, -1}},
        VelocityCase{"ImpulseOnFourKilograms", 4.0f, false,
                     [](Rigidbody& b) { b.AddForce({2, 8, 0}, ForceMode::Impulse); }, {0.5f, 2, 0}},
        VelocityCase{"TwoImpulsesAddUp", 2.0f, false,
                     [](Rigidbody& b) {
                         // The impulses are summed before the step applies them: (1 + 3) / 2 = 2.
                         b.AddForce({1, 0, 0}, ForceMode::Impulse);
                         b.AddForce({3, 0, 0}, ForceMode::Impulse);
                     },
                     {2, 0, 0}},
        VelocityCase{"ForceActsOverTheStep", 2.0f, false, [](Rigidbody& b) { b.AddForce({0, 0, 100}); },
                     {0, 0, 100.0f / 2.0f * kStep}},
        VelocityCase{"DragDividesByOnePlusDragTimesStep", 1.0f, false,
                     [](Rigidbody& b) {
                         // Drag acts within the same step, and the position check shows that the
                         // body moves by the reduced velocity, not by the 10 it was given.
                         b.SetDrag(5.0f);
                         b.SetVelocity({10, 0, 0});
                     },
                     {10.0f / (1.0f + 5.0f * kStep), 0, 0}},
        VelocityCase{"KinematicIgnoresImpulsesForcesAndVelocity", 1.0f, true,
                     [](Rigidbody& b) {
                         b.AddForce({5, 0, 0}, ForceMode::Impulse);
                         b.AddForce({0, 500, 0});
                         b.SetVelocity({1, 1, 1});
                     },
                     {0, 0, 0}}),
    [](const ::testing::TestParamInfo<VelocityCase>& info) { return std::string(info.param.name); });

struct FallCase {
    const char* name;
    bool kinematic;
    bool useGravity;
    glm::vec3 worldGravity;
    glm::vec3 expectedVelocity; // after ten steps
    friend void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }
};

class Falling : public Rigidbodies, public ::testing::WithParamInterface<FallCase> {};

// There is no joining step here: gravity already acts in the first step, so ten steps give ten
// gains in velocity. Drag is 0 by default, so nothing reduces the sum.
TEST_P(Falling, TenStepsOfGravity) {
    const FallCase& c = GetParam();
    World().SetGravity(c.worldGravity);
    Rigidbody& body = Ball({0, 5, 0}, c.kinematic, c.useGravity);
    StepTimes(10);
    ExpectNear(body.Velocity(), c.expectedVelocity, 1e-4f, "velocity");
    // Velocity first, then position, each step: the drop is g dt^2 (1 + 2 + ... + 10).
    ExpectNear(body.GetTransform().Position(), glm::vec3(0, 5, 0) + c.expectedVelocity * (55.0f / 10.0f) * kStep,
               1e-4f, "position");
}

// With gravity (1, 0, -2) the velocity after ten steps is (10, 0, -20) * kStep. The kinematic case
// leaves useGravity on, to show that being kinematic is enough to stop the fall.
INSTANTIATE_TEST_SUITE_P(
    Gravity, Falling,
    ::testing::Values(FallCase{"DefaultGravity", false, true, {0, -9.81f, 0}, {0, -9.81f * 10 * kStep, 0}},
                      FallCase{"WorldGravityChanged", false, true, {1, 0, -2}, {1 * 10 * kStep, 0, -2 * 10 * kStep}},
                      FallCase{"GravityOff", false, false, {0, -9.81f, 0}, {0, 0, 0}},
                      FallCase{"KinematicIgnoresGravity", true, true, {0, -9.81f, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST_F(Rigidbodies, DynamicPoseIsWrittenBackToTheTransformEvenUnderAMovedParent) {
    GameObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetEulerAngles({0, 90, 0});
    GameObject& piece = scene.CreateObject("Piece", &holder.GetTransform());
    piece.AddComponent<BoxCollider>();
    Rigidbody& body = AddBody(piece, false, false);
    // Velocity is in world space. The parent's quarter turn would send a local +z along world +x,
    // so the expected movement along z tells the two apart. It is set before the first step, and
    // all four steps count.
    body.SetVelocity({0, 0, 5});
    body.SetAngularVelocity({0, 2, 0});
    StepTimes(4);

    Transform& t = piece.GetTransform();
    ExpectNear(t.Position(), {10, 0, 4 * 5 * kStep}, 1e-4f, "world position");
    // Angular velocity is in radians a second, so four steps at 2 add 8 * kStep to the parent's 90
    // degrees.
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f) + 4 * 2 * kStep, glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 1 means the rotations match.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), expected)), 1.0f, 1e-5f) << "world rotation";
    ExpectNear(body.AngularVelocity(), {0, 2, 0}, 0.01f, "angular velocity read back, less a little angular drag");

    // Moving the parent carries the piece with it: the body follows its Transform, velocity kept.
    holder.GetTransform().SetPosition({20, 0, 0});
    Step();
    // The parent's shift of 10 in x is added while z keeps growing, now over five steps, so
    // following the Transform does not cost a step of movement.
    ExpectNear(t.Position(), {20, 0, 5 * 5 * kStep}, 1e-4f, "followed the moved parent");
}

TEST_F(Rigidbodies, TeleportKeepsVelocityWhileMovePositionOfAKinematicBodyPushesWhatItMeets) {
    Rigidbody& dynamic = Ball({0, 0, 0}, false, false);
    dynamic.SetVelocity({1, 0, 0});
    Step();
    // Writing the Transform replaces the position, including the kStep already travelled in x. The
    // next step starts from x = 0 and adds one more kStep.
    dynamic.GetTransform().SetPosition({0, 50, 0});
    Step();
    ExpectNear(dynamic.GetTransform().Position(), {kStep, 50, 0}, 1e-5f, "teleported, then moved on");
    ExpectNear(dynamic.Velocity(), {1, 0, 0}, 1e-5f, "velocity kept");

    // A kinematic pusher swept into a resting box at 5 units a second leaves it moving along +x.
    GameObject& pusher = MakeBox("Pusher", {-1.5f, 0, 10}, glm::vec3(1.0f));
    Rigidbody& push = AddBody(pusher, true);
    // The box's near face is at x = -0.5 and the pusher's at -1, so there is a gap of 0.5 to close
    // before they touch.
    Rigidbody& box = Ball({0, 0, 10}, false, false);
    Step();
    for (int i = 0; i < 10; ++i) {
        // Each target builds on the Transform, which shows the previous move only after its step.
        // Without the Step in the loop the targets would not advance.
        push.MovePosition(pusher.GetTransform().Position() + glm::vec3(5 * kStep, 0, 0));
        Step();
    }
    // Loose bounds, because the exact speed depends on how the contact is solved. The pusher's own
    // position is checked tightly, since the box must not hold it back.
    EXPECT_GT(box.Velocity().x, 1.0f);
    EXPECT_GT(box.GetTransform().Position().x, 0.2f);
    EXPECT_NEAR(pusher.GetTransform().Position().x, -1.5f + 10 * 5 * kStep, 1e-4f) << "the pusher went where it was sent";
}

TEST_F(Rigidbodies, MovesActOnTheNextStepAndTheTransformShowsThemAfterIt) {
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    for (bool kinematic : {true, false}) {
        // The first body remains in the scene during the second pass, so the dynamic one is placed
        // 20 units away to keep them from touching.
        Rigidbody& body = Ball({0, 0, kinematic ? 0.0f : 20.0f}, kinematic, false);
        Step();
        const glm::vec3 start = body.GetTransform().Position();
        body.MovePosition(start + glm::vec3(1, 2, 3));
        body.MoveRotation(turned);
        EXPECT_EQ(body.GetTransform().Position(), start) << "nothing moves before the step";
        Step();
        ExpectNear(body.GetTransform().Position(), start + glm::vec3(1, 2, 3), 1e-5f, kinematic ? "kinematic" : "dynamic");
        EXPECT_NEAR(std::abs(glm::dot(body.GetTransform().Rotation(), turned)), 1.0f, 1e-6f);
        // For the dynamic body this also shows that the move left no velocity behind, which would
        // carry it further.
        Step();
        ExpectNear(body.GetTransform().Position(), start + glm::vec3(1, 2, 3), 1e-5f, "a move happens once");
    }
}

// Gravity is enabled throughout, yet the five kinematic steps must not build up speed: the first
// dynamic step shows one step's gain, not six.
TEST_F(Rigidbodies, ReleasedKinematicBodyStartsAtRestAndFalls) {
    Rigidbody& piece = Ball({0, 3, 0}, true, true);
    StepTimes(5);
    EXPECT_EQ(piece.GetTransform().Position(), glm::vec3(0, 3, 0));
    piece.SetIsKinematic(false);
    Step();
    ExpectNear(piece.Velocity(), {0, -9.81f * kStep, 0}, 1e-4f, "one step of gravity from rest");
    piece.SetIsKinematic(true);
    EXPECT_EQ(piece.Velocity(), glm::vec3(0.0f)) << "a kinematic body reports no velocity";
    // Slightly below 3 after the one step of falling. Later steps must leave it exactly there.
    const glm::vec3 held = piece.GetTransform().Position();
    StepTimes(3);
    EXPECT_EQ(piece.GetTransform().Position(), held);
}

TEST_F(Rigidbodies, FallingBodyCollidesWithTheGroundAndSeparatesWhenLifted) {
    GameObject& ground = MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& crate = MakeBox("Crate", {0, 0.55f, 0}, glm::vec3(1.0f));
    Rigidbody& body = AddBody(crate, false);
    // The crate starts 0.05 above the ground. The limit of 50 steps makes a missing contact fail
    // the assertion below instead of looping forever.
    int steps = 0;
    while (journal.empty() && steps++ < 50) Step();
    // Fatal, because the next lines index both entries.
    ASSERT_EQ(journal.size(), 2u) << "the crate reached the ground";
    // The first 27 characters hold the names and the hook. The rest is the step number, which
    // depends on when the crate lands.
    EXPECT_EQ(journal[0].substr(0, 27), "Ground CollisionEnter Crate");
    EXPECT_EQ(journal[1].substr(0, 27), "Crate CollisionEnter Ground");
    Take();

    // These references point into each journal's collisions vector, which the exit hook also
    // appends to. Do not use them after the crate is lifted, as that append may move the elements.
    const Collision& onGround = ground.GetComponent<ContactJournal>()->collisions.at(0);
    const Collision& onCrate = crate.GetComponent<ContactJournal>()->collisions.at(0);
    EXPECT_EQ(onGround.collider, crate.GetComponent<BoxCollider>());
    EXPECT_EQ(onGround.rigidbody, &body);
    EXPECT_EQ(onCrate.collider, ground.GetComponent<BoxCollider>());
    EXPECT_EQ(onCrate.rigidbody, nullptr) << "the ground has no body";
    // Each party receives a normal that points towards itself, so the two are opposite.
    ExpectNear(onCrate.normal, {0, 1, 0}, 1e-3f, "pointing from the ground to the crate");
    ExpectNear(onGround.normal, {0, -1, 0}, 1e-3f, "pointing from the crate to the ground");
    EXPECT_NEAR(onCrate.point.y, 0.0f, 0.02f);

    StepTimes(20);
    EXPECT_TRUE(Take().empty()) << "a resting crate stays in contact";
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);

    // The crate's bottom jumps to y = 2.5, clear of the ground, and the next step reports the exit
    // to both sides.
    crate.GetTransform().SetPosition({0, 3, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"Ground CollisionExit Crate in step " + std::to_string(Steps()),
                             "Crate CollisionExit Ground in step " + std::to_string(Steps())}));
}

TEST_F(Rigidbodies, BadSettingsAreLoggedAndTheOldValuesKept) {
    Rigidbody& body = Ball({0, 0, 0}, false, false);
    LogCapture log;
    body.SetMass(0.0f);
    body.SetDrag(-1.0f);
    // A single NaN component rejects the whole force. The step below confirms that none of it
    // reached the simulation: the velocity stays exactly zero.
    body.AddForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Rigidbody on \"Ball\": mass must be finite and above 0, got 0; ignored",
                  "Rigidbody on \"Ball\": drag must be finite and not negative, got -1; ignored",
                  "Rigidbody on \"Ball\": force must be finite, got (nan, 0, 0); ignored"}));
    EXPECT_EQ(body.Mass(), 1.0f);
    EXPECT_EQ(body.Drag(), 0.0f);
    Step();
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));

    // Adding the duplicate still returns normally, and the error in the log is what tells the
    // caller that it has no effect.
    body.GetGameObject().AddComponent<Rigidbody>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Rigidbody on \"Ball\": the object already has a Rigidbody; this one is ignored"));
}

} // namespace
