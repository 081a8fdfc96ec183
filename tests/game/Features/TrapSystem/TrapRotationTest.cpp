// The rotating part: a fixed spin and an eased swing over chosen frame times, its thresholds and
// its speed setters.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

namespace TrapTesting {
namespace {

/// An arm swinging from yaw 0 to yaw 90 at two swings' worth per second, eased in quadratically
/// toward the second rotation and linearly back. Thresholds add to "Count": 1 (+1) and 0.5 (+10).
const std::string kArm = R"({"type": "Template", "name": "Arm", "components": [
    {"type": "TrapRotation", "fields": {"mode": "Dynamic", "speed": 2,
       "firstRotation": {"euler": [0, 0, 0]}, "secondRotation": {"euler": [0, 90, 0]},
       "secondRotationEase": "EaseInQuad", "easingFunction": "Linear", "interpolationEvents": [
         {"threshold": 1, "onThresholdReached": [)" + Call("Arm/Count", "FloatVariableReference", "AddValue", "[1]") + R"(]},
         {"threshold": 0.5, "onThresholdReached": [)" + Call("Arm/Count", "FloatVariableReference", "AddValue", "[10]") + R"(]}]}}],
  "children": [{"name": "Count", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 1000}}]}]})";

struct SwingFrame {
    float deltaTime;
    float factor;
    bool towardSecond;
    float yaw;
    float count;
};

TEST_F(TrapFixture, ADynamicRotationSwingsToAndFroFiringEachThresholdOncePerSwing) {
    Load({{"arm.json", kArm}});
    Engine::GameObject& root = Make("arm.json");
    TrapRotation& arm = *root.GetComponent<TrapRotation>();
    const auto& count = *root.GetTransform().Find("Count")->GetGameObject().GetComponent<FloatVariableReference>();
    Tick(0.0f); // Start: the swing begins at the first rotation

    const std::vector<SwingFrame> frames{
        {0.25f, 0.5f, true, 21.598f, 1010.0f}, // eased in to 0.25: a normalised blend, not a quarter turn
        {0.25f, 1.0f, false, 90.0f, 1011.0f}, // reaches the second rotation: threshold 1 fires, the swing turns
        {0.125f, 0.75f, false, 68.402f, 1011.0f}, // leaving 1 does not fire it again; linear on the way back
        {0.125f, 0.5f, false, 45.0f, 1021.0f},  // 0.5 fires again on the way back
        {0.5f, 0.0f, true, 0.0f, 1021.0f},    // clamped at the first rotation, turned
        {0.25f, 0.5f, true, 21.598f, 1031.0f},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        arm.Execute(frames[i].deltaTime);
        EXPECT_NEAR(arm.InterpolationFactor(), frames[i].factor, 1e-5f) << "frame " << i;
        EXPECT_EQ(arm.IsMovingToSecondRotation(), frames[i].towardSecond) << "frame " << i;
        EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, frames[i].yaw, 1e-2f) << "frame " << i;
        EXPECT_EQ(count.GetValue(), frames[i].count) << "frame " << i;
    }
}

TEST_F(TrapFixture, AFixedRotationSpinsAtItsRatesScaledByTheFrameTime) {
    Load({{"fan.json", R"({"type": "Template", "name": "Fan", "components": [
        {"type": "TrapRotation", "fields": {"rotationSpeed": [0, 90, 0]}}]})"}});
    TrapRotation& fan = *Make("fan.json").GetComponent<TrapRotation>();
    for (float frame : {0.1f, 0.4f, 0.0f, 0.5f}) fan.Execute(frame);
    EXPECT_NEAR(fan.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
}

struct SpeedCase {
    glm::vec3 rates;
    glm::vec3 after;
};

class TrapRotationSetSpeed : public TrapFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TrapRotationSetSpeed, ReplacesTheFirstNonZeroRateOnly) {
    Load({{"fan.json", R"({"type": "Template", "name": "Fan", "components": [{"type": "TrapRotation"}]})"}});
    TrapRotation& fan = *Make("fan.json").GetComponent<TrapRotation>();
    fan.rotationSpeed = GetParam().rates;
    fan.SetSpeed(5.0f);
    EXPECT_EQ(fan.rotationSpeed, GetParam().after);
    EXPECT_EQ(fan.Speed(), 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, TrapRotationSetSpeed,
                         ::testing::Values(SpeedCase{{0, 0, 0}, {0, 0, 0}}, SpeedCase{{0, 30, 0}, {0, 5, 0}},
                                           SpeedCase{{10, 30, 0}, {5, 30, 0}}, SpeedCase{{0, 0, -20}, {0, 0, 5}}));

TEST_F(TrapFixture, ASharedSpeedWinsOverTheOwnOneAndInitializeRestartsTheSwing) {
    Load({{"arm.json", R"({"type": "Template", "name": "Arm", "components": [
        {"type": "FloatVariableReference", "fields": {"_variable": 0.5}},
        {"type": "TrapRotation", "fields": {"mode": "Dynamic", "speed": 4, "speedVariableReference": "Arm"}}]})"}});
    TrapRotation& arm = *Make("arm.json").GetComponent<TrapRotation>();
    Tick(0.0f);
    EXPECT_EQ(arm.Speed(), 0.5f);
    arm.Execute(2.0f); // half a swing per second: the whole swing
    EXPECT_FALSE(arm.IsMovingToSecondRotation());
    arm.Initialize(3.0f);
    EXPECT_EQ(arm.Speed(), 0.5f) << "the shared value still answers";
    EXPECT_EQ(arm.InterpolationFactor(), 0.0f);
    EXPECT_TRUE(arm.IsMovingToSecondRotation());
}

} // namespace
} // namespace TrapTesting
