// What each tween kind writes: transform positions, rotations and scales, and values reached
// through getters and setters.
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "tests/engine/tween/TweenSceneTest.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::TweenSceneTest;

namespace {

// V is deduced from the first argument alone, which lets callers pass the expected value as a
// braced list. It works for any type with a static length() and an index operator, such as the glm
// vectors.
template <class V>
void ExpectNear(const V& actual, const V& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < V::length(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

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
    // This child starts at world {10, 0, 0}, where its parent stands, so only z changes on the way
    // to the target.
    Move(world, {10, 0, 10}, 1.0f).SetEase(Ease::Linear);
    LocalMove(local, {1, 2, 3}, 1.0f).SetEase(Ease::Linear);
    Scale(transform, {1, 3, 5}, 1.0f).SetEase(Ease::Linear);
    // The single number stands for all three axes. The delay keeps the parent's scale at 2 until
    // both children have arrived, because the scale decides where a local position lies in the
    // world.
    Scale(parent, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    Run(5);
    ExpectNear(world.Position(), {10, 0, 5});
    ExpectNear(local.LocalPosition(), {0.5f, 1, 1.5f});
    ExpectNear(transform.LocalScale(), {1, 2, 3});
    Run(5);
    // The world target lies 10 along z from the parent, and the parent's scale of 2 makes that 5
    // in local units.
    ExpectNear(world.LocalPosition(), {0, 0, 5});
    ExpectNear(local.LocalPosition(), {1, 2, 3});
    Run(10);
    ExpectNear(parent.LocalScale(), {4, 4, 4});
}

TEST_F(TransformTweens, RotationsTurnTheWayTheyAreAskedTo) {
    const glm::quat quarterYaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Transform& shortest = Make("Shortest");
    Rotate(shortest, glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0)), 1.0f).SetEase(Ease::Linear);
    // The parent of this child is itself turning, so the child is checked through its local
    // rotation; its world rotation would mix the two turns.
    Transform& local = scene.CreateObject("Local", &shortest).GetTransform();
    LocalRotate(local, quarterYaw, 1.0f).SetEase(Ease::Linear);
    Transform& spin = Make("Spin");
    // A whole turn ends on the rotation it began with, so as a quaternion target it would give no
    // movement. The Euler form has to keep the 360 degrees and travel them.
    RotateEuler(spin, {0, 0, 360}, 1.0f).SetEase(Ease::Linear);
    Transform& localSpin = scene.CreateObject("LocalSpin", &shortest).GetTransform();
    LocalRotateEuler(localSpin, {0, 180, 0}, 1.0f).SetEase(Ease::Linear);
    Transform& aboutWorld = Make("AboutWorld");
    // Starting a quarter turn round makes the object's own z differ from the world's. From an
    // unturned start the World and Self cases would look the same.
    aboutWorld.SetRotation(quarterYaw);
    RotateBy(aboutWorld, {0, 0, 360}, 1.0f, Space::World).SetEase(Ease::Linear);
    Transform& aboutSelf = Make("AboutSelf");
    aboutSelf.SetRotation(quarterYaw);
    RotateBy(aboutSelf, {0, 0, 360}, 1.0f, Space::Self).SetEase(Ease::Linear);

    Run(5);
    // 270 degrees one way is 90 the other: half way is -45 degrees of yaw.
    ExpectNear(shortest.Forward(), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    ExpectNear(local.LocalRotation() * glm::vec3(0, 0, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    // Half way through, the spin stands at 180 degrees. The check after the full turn would also
    // pass for an object that never moved, so this one proves the motion.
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
    // The 270 degree target is the same rotation as -90 degrees of yaw, which points forward along
    // -x.
    ExpectNear(shortest.Forward(), {-1, 0, 0});
}

// A coin's hop: two path legs, each joined with a whole turn about world z.
TEST_F(TransformTweens, JoinedSpinsAddUpAlongAPath) {
    // Each joined spin has the same length as its leg, and the second must start from the rotation
    // the first one left. The times and the 0.125 s steps are exact in binary, so updates land on
    // the joint at 0.5 s without rounding drift.
    tweens.CreateSequence()
        .Append(Path(transform, {{1, 1.5f, 0}, {2, 0, 0}}, 0.5f).SetEase(Ease::Linear))
        .Join(RotateBy(transform, {0, 0, 360}, 0.5f).SetEase(Ease::Linear))
        .Append(Path(transform, {{3, 0.5f, 0}, {4, 0, 0}}, 0.25f).SetEase(Ease::Linear))
        .Join(RotateBy(transform, {0, 0, 360}, 0.25f).SetEase(Ease::Linear));
    // One step is a quarter of the first leg, thus 90 degrees, which turns right from x to y.
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {0, 1, 0});
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {-1, 0, 0});
    Run(2, 0.125f);
    ExpectNear(transform.Position(), {2, 0, 0});
    ExpectNear(transform.Right(), {1, 0, 0});
    // The second leg is half as long, so the same step now makes half a turn instead of a quarter.
    Run(1, 0.125f);
    ExpectNear(transform.Right(), {-1, 0, 0});
    Run(1, 0.125f);
    ExpectNear(transform.Position(), {4, 0, 0});
    ExpectNear(transform.Right(), {1, 0, 0});
}

class ValueTweens : public TweenSceneTest {};

TEST_F(ValueTweens, GettersAndSettersCarryEveryKindOfValue) {
    int count = 0;
    // The getters and setters hold these locals by reference, so the tweens must not be updated
    // after the test body returns. The runs below add up to the full second, which finishes them
    // all.
    To<int>(tweens, [&] { return count; }, [&](const int& v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    glm::vec4 tint{1, 0, 0, 1};
    Color(tweens, [&] { return tint; }, [&](const glm::vec4& c) { tint = c; }, {0, 0, 1, 0}, 1.0f).SetEase(Ease::Linear);
    glm::vec2 size{100, 50};
    Size(tweens, [&] { return size; }, [&](const glm::vec2& s) { size = s; }, {200, 100}, 1.0f).SetEase(Ease::Linear);
    glm::vec2 anchored{0, 0};
    AnchorPos(tweens, [&] { return anchored; }, [&](const glm::vec2& a) { anchored = a; }, {-20, 40}, 1.0f)
        .SetEase(Ease::Linear);
    // The first component is w, so this is the rotation that turns nothing.
    glm::quat turn{1, 0, 0, 0};
    To<glm::quat>(tweens, [&] { return turn; }, [&](const glm::quat& q) { turn = q; },
                  glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), 1.0f)
        .SetEase(Ease::Linear);

    Run(2);
    EXPECT_EQ(count, 2);
    Run(1, 0.06f);
    EXPECT_EQ(count, 3); // 2.6 goes to the nearest whole number
    // This odd step brings the total from 0.26 s to 0.5 s, so every value below is half way.
    Run(1, 0.24f);
    EXPECT_EQ(count, 5);
    ExpectNear(tint, {0.5f, 0, 0.5f, 0.5f});
    ExpectNear(size, {150, 75});
    ExpectNear(anchored, {-10, 20});
    // Half of the 90 degrees about x tips the y axis 45 degrees towards z.
    ExpectNear(turn * glm::vec3(0, 1, 0), {0, std::sqrt(0.5f), std::sqrt(0.5f)});
    Run(5);
    EXPECT_EQ(count, 10);
    ExpectNear(tint, {0, 0, 1, 0});
}

// One-component tweens read the whole value afresh each step and write back only their part, so
// whatever else moves the other parts keeps its say.
TEST_F(ValueTweens, OneComponentTweensLeaveTheOthersAlone) {
    glm::vec2 anchored{0, 7};
    AnchorPosX(tweens, [&] { return anchored; }, [&](const glm::vec2& a) { anchored = a; }, 100.0f, 1.0f)
        .SetEase(Ease::Linear);
    glm::vec2 other{3, 0};
    AnchorPosY(tweens, [&] { return other; }, [&](const glm::vec2& a) { other = a; }, -50.0f, 1.0f)
        .SetEase(Ease::Linear);
    glm::vec4 colour{1, 0.5f, 0.25f, 1};
    Fade(tweens, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);

    Run(5);
    ExpectNear(anchored, {50, 7});
    ExpectNear(other, {3, -25});
    ExpectNear(colour, {1, 0.5f, 0.25f, 0.5f});
    // These changes come from outside at the half-way point, to the parts the tweens do not own.
    anchored.y = 9;
    colour.r = 0.0f;
    Run(5);
    // A tween that kept the whole value from its start would put 7 back into y; reading it afresh
    // keeps the 9. The red channel set to 0 survives the fade in the same way.
    ExpectNear(anchored, {100, 9});
    ExpectNear(colour, {0, 0.5f, 0.25f, 0});
}

} // namespace
