// What the transform tweens write: positions, rotations and scales.
#include "engine/tween/TransformTweens.h"

#include "tests/engine/tween/TweenSceneTest.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::ExpectNear;
using Engine::Tweening::Testing::TweenSceneTest;

namespace {

// Animates transforms in a live scene and compares them with values worked out by hand. Each test
// creates its tweens first, then calls Run to tick the scene, so every check depends on the time
// ticked before it. The eases are linear, which makes the elapsed share of a duration the share of
// the way travelled.
class TransformTweens : public TweenSceneTest {
protected:
    Transform& Make(const char* name) { return scene.CreateObject(name).GetTransform(); }
};

TEST_F(TransformTweens, PositionAndScaleReachTheirEndsInTheirOwnSpace) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& world = scene.CreateObject("World", &parent).GetTransform();
    Transform& local = scene.CreateObject("Local", &parent).GetTransform();
    // World-space move under a parent at x = 10 with scale 2: the final world z of 10 becomes
    // local z 10 / 2 = 5, and world x 10 becomes local x 0.
    Move(world, {10, 0, 10}, 1.0f).SetEase(Ease::Linear);
    LocalMove(local, {1, 2, 3}, 1.0f).SetEase(Ease::Linear);
    Scale(transform, {1, 3, 5}, 1.0f).SetEase(Ease::Linear);
    // The delay keeps the parent's scale at 2 for the first ten frames; the local z of 5 checked
    // after them relies on it.
    Scale(parent, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    Run(5);
    ExpectNear(world.Position(), {10, 0, 5});
    ExpectNear(local.LocalPosition(), {0.5f, 1, 1.5f});
    ExpectNear(transform.LocalScale(), {1, 2, 3});
    Run(5);
    ExpectNear(world.LocalPosition(), {0, 0, 5});
    ExpectNear(local.LocalPosition(), {1, 2, 3});
    Run(10);
    ExpectNear(parent.LocalScale(), {4, 4, 4});
}

TEST_F(TransformTweens, RotationsTurnTheWayTheyAreAskedTo) {
    const glm::quat quarterYaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Transform& shortest = Make("Shortest");
    Rotate(shortest, glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0)), 1.0f).SetEase(Ease::Linear);
    Transform& local = scene.CreateObject("Local", &shortest).GetTransform();
    LocalRotate(local, quarterYaw, 1.0f).SetEase(Ease::Linear);
    Transform& spin = Make("Spin");
    // As an orientation 360 degrees equals no turn, so the angle itself has to be animated; half
    // way is 180 degrees, with right at -x.
    RotateEuler(spin, {0, 0, 360}, 1.0f).SetEase(Ease::Linear);
    Transform& localSpin = scene.CreateObject("LocalSpin", &shortest).GetTransform();
    LocalRotateEuler(localSpin, {0, 180, 0}, 1.0f).SetEase(Ease::Linear);
    Transform& aboutWorld = Make("AboutWorld");
    // The starting yaw separates the object's z axis from the world's; without it both spins would
    // look the same.
    aboutWorld.SetRotation(quarterYaw);
    RotateBy(aboutWorld, {0, 0, 360}, 1.0f, Space::World).SetEase(Ease::Linear);
    Transform& aboutSelf = Make("AboutSelf");
    aboutSelf.SetRotation(quarterYaw);
    RotateBy(aboutSelf, {0, 0, 360}, 1.0f, Space::Self).SetEase(Ease::Linear);

    Run(5);
    // 270 degrees one way is 90 the other: half way is -45 degrees of yaw.
    ExpectNear(shortest.Forward(), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // Read in the parent's space, because the parent is turning too; half of 90 degrees is 45
    // degrees of yaw.
    ExpectNear(local.LocalRotation() * glm::vec3(0, 0, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    ExpectNear(spin.Right(), {-1, 0, 0});
    ExpectNear(localSpin.LocalRotation() * glm::vec3(0, 0, 1), {1, 0, 0});
    // Half a turn about the world's z sends the object's forward (world x) to -x and its up down;
    // about its own z (its forward, world x) its up goes down and its forward stays.
    ExpectNear(aboutWorld.Up(), {0, -1, 0});
    ExpectNear(aboutWorld.Forward(), {-1, 0, 0});
    ExpectNear(aboutSelf.Up(), {0, -1, 0});
    ExpectNear(aboutSelf.Forward(), {1, 0, 0});
    Run(5);
    ExpectNear(spin.Right(), {1, 0, 0});
    ExpectNear(aboutWorld.Forward(), {1, 0, 0});
    ExpectNear(shortest.Forward(), {-1, 0, 0});
}

// A coin's hop: two path legs, each joined with a whole turn about world z.
TEST_F(TransformTweens, JoinedSpinsAddUpAlongAPath) {
    tweens.CreateSequence()
        .Append(Path(transform, {{1, 1.5f, 0}, {2, 0, 0}}, 0.5f).SetEase(Ease::Linear))
        .Join(RotateBy(transform, {0, 0, 360}, 0.5f).SetEase(Ease::Linear))
        .Append(Path(transform, {{3, 0.5f, 0}, {4, 0, 0}}, 0.25f).SetEase(Ease::Linear))
        .Join(RotateBy(transform, {0, 0, 360}, 0.25f).SetEase(Ease::Linear));
    // A quarter of the first 0.5 s leg, so the spin stands at 90 degrees and right points along
    // +y.
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {0, 1, 0});
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {-1, 0, 0});
    Run(2, 0.125f);
    ExpectNear(transform.Position(), {2, 0, 0});
    ExpectNear(transform.Right(), {1, 0, 0});
    // The second leg lasts 0.25 s, so the same frame length now covers half a turn.
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {-1, 0, 0});
    Run(1, 0.125f);
    ExpectNear(transform.Position(), {4, 0, 0});
    ExpectNear(transform.Right(), {1, 0, 0});
}

} // namespace
