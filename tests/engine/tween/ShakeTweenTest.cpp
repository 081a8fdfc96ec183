// Shakes: the same seed repeats a shake exactly, kicks fade out and every shake ends where it began.
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenSceneTest.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::TweenSceneTest;

namespace {

class Shake : public TweenSceneTest {};

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN, hence
// the clamp. Neither vector may be zero, since it has no direction to normalize; the callers leave
// out the last kick for that reason.
float AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The dot gives the cosine of half the angle, hence the doubling.
float TurnBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

TEST_F(Shake, TheSameSeedGivesTheSameShake) {
    Transform& a = scene.CreateObject("A").GetTransform();
    Transform& b = scene.CreateObject("B").GetTransform();
    Transform& c = scene.CreateObject("C").GetTransform();
    ShakeOptions options;
    options.seed = 7;
    ShakePosition(a, 1.0f, options);
    ShakePosition(b, 1.0f, options);
    options.seed = 8;
    ShakePosition(c, 1.0f, options);
    bool differs = false;
    for (int frame = 0; frame < 10; ++frame) {
        Run(1);
        // Compared exactly and in every frame: the same seed must give the same numbers, not
        // merely close ones.
        EXPECT_EQ(a.Position(), b.Position());
        differs = differs || c.Position() != a.Position();
    }
    EXPECT_TRUE(differs);

    // Without a seed each shake draws the next one from its manager, so runs repeat too.
    Scene otherScene;
    // The three seeded shakes above ran in this scene but not in the other one. The first unseeded
    // shake matches in both, so a shake with its own seed must not use up one of the manager's.
    const auto first = ShakePosition(transform, 1.0f).Kicks();
    const auto second = ShakePosition(transform, 1.0f).Kicks();
    EXPECT_NE(first, second);
    EXPECT_EQ(ShakePosition(otherScene.CreateObject("Twin").GetTransform(), 1.0f).Kicks(), first);
}

TEST_F(Shake, KicksFadeOutAndTheShakeEndsWhereItBegan) {
    transform.SetLocalPosition({5, 5, 5});
    ShakeOptions options;
    options.strength = glm::vec3(0.5f);
    options.seed = 3;
    ShakeTween& shake = ShakePosition(transform, 1.0f, options);
    const std::vector<glm::vec3>& kicks = shake.Kicks();
    ASSERT_EQ(kicks.size(), 10u); // ten a second
    // Kick k has length 0.5 * (1 - k / 9): 0.5 for the first, about 0.333 for k = 3 and zero for
    // the last.
    for (std::size_t k = 0; k < kicks.size(); ++k)
        EXPECT_NEAR(glm::length(kicks[k]), 0.5f * (1.0f - k / 9.0f), 1e-5f) << k;
    Run(3);
    EXPECT_GT(glm::length(transform.LocalPosition() - glm::vec3(5)), 0.01f);
    Run(7);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(5));

    options.fadeOut = false;
    // Makes the kicks alone, without a transform. Even without fading the last one is zero, which
    // brings the shake back to its start, so the loop stops before it.
    const std::vector<glm::vec3> even = ShakeKicks(1.0f, options, 3);
    for (std::size_t k = 0; k + 1 < even.size(); ++k) EXPECT_NEAR(glm::length(even[k]), 0.5f, 1e-5f);
    EXPECT_EQ(even.back(), glm::vec3(0.0f));

    // Per-axis strength bounds each axis; an axis of no strength stays still.
    options.strength = {2.0f, 1.0f, 0.0f};
    for (const glm::vec3& kick : ShakeKicks(1.0f, options, 11)) {
        EXPECT_LE(std::abs(kick.x), 2.0f);
        EXPECT_LE(std::abs(kick.y), 1.0f);
        EXPECT_EQ(kick.z, 0.0f);
    }
}

TEST_F(Shake, VibratoRandomnessAndSnappingShapeTheKicks) {
    struct Count {
        float duration;
        int vibrato;
        std::size_t kicks;
    };
    // The count is duration times vibrato, but at least two: 0.5 s at 30 gives 15, while 0.08 s at
    // 1 and 2 s at 0 both give 2.
    for (const Count& c : {Count{1.0f, 10, 10}, Count{0.5f, 30, 15}, Count{0.08f, 1, 2}, Count{2.0f, 0, 2}}) {
        ShakeOptions options;
        options.vibrato = c.vibrato;
        EXPECT_EQ(ShakeKicks(c.duration, options, 1).size(), c.kicks) << c.duration << " s at " << c.vibrato;
    }

    // No randomness: each kick goes straight back the way the last one came.
    ShakeOptions straight;
    straight.randomness = 0.0f;
    const auto line = ShakeKicks(1.0f, straight, 5);
    // Each kick is compared with the reverse of the one before. The last is left out because a
    // zero kick has no angle.
    for (std::size_t k = 1; k + 1 < line.size(); ++k) EXPECT_NEAR(AngleDegrees(line[k], -line[k - 1]), 0.0f, 0.1f);

    // Harmonic keeps every turn within a quarter of the randomness; full randomness strays further.
    ShakeOptions harmonic;
    harmonic.randomness = 180.0f;
    harmonic.fadeOut = false;
    harmonic.randomnessMode = ShakeRandomness::Harmonic;
    const auto swing = ShakeKicks(2.0f, harmonic, 5);
    harmonic.randomnessMode = ShakeRandomness::Full;
    const auto wild = ShakeKicks(2.0f, harmonic, 5);
    float widest = 0.0f;
    for (std::size_t k = 1; k + 1 < swing.size(); ++k) {
        // A quarter of 180 is 45 degrees; the extra 0.1 allows for rounding. Both lists share
        // duration, vibrato and seed, so one index serves for both.
        EXPECT_LE(AngleDegrees(swing[k], -swing[k - 1]), 45.0f + 0.1f);
        widest = std::max(widest, AngleDegrees(wild[k], -wild[k - 1]));
    }
    // Shows that the limit comes from the harmonic mode and would not hold by itself.
    EXPECT_GT(widest, 45.0f);

    ShakeOptions snapped;
    snapped.strength = glm::vec3(3.0f);
    snapped.snapping = true;
    // Snapped kicks have whole numbers on every axis, so rounding them again changes nothing.
    for (const glm::vec3& kick : ShakeKicks(1.0f, snapped, 9)) EXPECT_EQ(kick, glm::round(kick));
}

TEST_F(Shake, RotationAndScaleShakesReturnToTheirStart) {
    transform.SetLocalEulerAngles({0, 30, 0});
    transform.SetLocalScale({2, 2, 2});
    const glm::quat rotation = transform.LocalRotation();
    ShakeOptions options;
    options.strength = glm::vec3(20.0f);
    ShakeRotation(transform, 0.5f, options);
    options.strength = glm::vec3(0.3f);
    // The delay equals the length of the rotation shake, so the scale begins to move as the
    // rotation comes to rest.
    ShakeScale(transform, 0.5f, options).SetDelay(0.5f);
    Run(2);
    EXPECT_GT(TurnBetween(transform.LocalRotation(), rotation), 5.0f);
    // Now at 0.6 s: the rotation ended at 0.5 s and the scale is 0.1 s into its shake. Four more
    // frames reach 1.0 s, where the scale ends too.
    Run(4);
    EXPECT_LT(TurnBetween(transform.LocalRotation(), rotation), 0.01f);
    EXPECT_NE(transform.LocalScale(), glm::vec3(2.0f));
    Run(4);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));
}

} // namespace
