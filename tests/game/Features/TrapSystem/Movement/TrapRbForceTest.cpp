// The pushed body: one push per fall, given on the physics step whatever the frame time.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace TrapTesting {
namespace {

/// A 2 kg block facing +x at (0, 2, 0) with a push of 100: 100 x 0.02 s = 2 N s, so 1 m/s.
std::string Block(bool gravity) {
    return R"({"type": "Template", "name": "Block", "transform": {"position": [0, 2, 0], "rotation": {"euler": [0, 90, 0]}},
      "components": [{"type": "Rigidbody", "fields": {"mass": 2, "useGravity": )" +
           std::string(gravity ? "true" : "false") + R"(}}, {"type": "BoxCollider"}, {"type": "TrapRbForce", "fields": {"Speed": 100}}]})";
}

class TrapRbForceTest : public TrapFixture, public ::testing::WithParamInterface<float> {
protected:
    TrapRbForce& MakeBlock(bool gravity) {
        Load({{"block.json", Block(gravity)}});
        return *Make("block.json").GetComponent<TrapRbForce>();
    }
    /// One frame of `frameTime` (at least one physics step), then the trap's advance with it.
    void Frame(TrapRbForce& force, float frameTime) {
        Tick(std::max(frameTime, Engine::Time::kFixedDeltaTime));
        force.Execute(frameTime);
    }
};

TEST_P(TrapRbForceTest, ThePushIsTheSameWhateverTheFrameTimeTheTrapPasses) {
    TrapRbForce& force = MakeBlock(false);
    Frame(force, GetParam()); // asks for the push
    EXPECT_FALSE(force.Pushed());
    Frame(force, GetParam()); // given on the physics step
    ASSERT_TRUE(force.Pushed());
    EXPECT_NEAR(force.Body()->Velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(force.Body()->Velocity().z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, TrapRbForceTest, ::testing::Values(0.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.1f));

TEST_F(TrapRbForceTest, AFallenBodyIsPutBackStoppedAndPushedAgain) {
    TrapRbForce& force = MakeBlock(true);
    Frame(force, 0.02f);
    Frame(force, 0.02f);
    ASSERT_TRUE(force.Pushed());
    int frames = 0;
    while (force.Pushed() && frames++ < 200) Frame(force, 0.02f);
    ASSERT_FALSE(force.Pushed()) << "a body falling freely drops 5 m well within 4 s";
    EXPECT_GT(frames, 30) << "it is put back only once it has fallen to -3";
    EXPECT_NEAR(force.GetTransform().Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(force.GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(force.Body()->Velocity(), glm::vec3(0.0f));

    Frame(force, 0.02f); // asks again
    Frame(force, 0.02f);
    EXPECT_TRUE(force.Pushed());
    EXPECT_NEAR(force.Body()->Velocity().x, 1.0f, 1e-3f);
}

TEST_F(TrapRbForceTest, ABodyThatNeverFallsIsPushedOnce) {
    TrapRbForce& force = MakeBlock(false);
    for (int i = 0; i < 50; ++i) Frame(force, 0.02f);
    EXPECT_TRUE(force.Pushed());
    EXPECT_NEAR(force.Body()->Velocity().x, 1.0f, 1e-4f);
    EXPECT_EQ(force.GetSpeedVariable(), nullptr);
}

TEST_F(TrapFixture, APushWithNoBodySaysSoAndDoesNothing) {
    Load({{"block.json", R"({"type": "Template", "name": "Block", "components": [{"type": "TrapRbForce"}]})"}});
    Engine::LogCapture log;
    TrapRbForce& force = *Make("block.json").GetComponent<TrapRbForce>();
    Tick();
    force.Execute(0.02f);
    Tick();
    EXPECT_FALSE(force.Pushed());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{"TrapRbForce on \"Block\" has no Rigidbody to push; it does nothing."});
}

} // namespace
} // namespace TrapTesting
