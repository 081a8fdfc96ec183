// The sliding part: its idle and move phases over chosen frame times, the flipped state names, the
// easings that overshoot and the threshold events.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/core/Log.h"

namespace TrapTesting {
namespace {

using State = TrapMovement::TrapMovementState;

/// A blade resting at x = 0 with its marker at x = 4, both under "Rail". Thresholds add to
/// "Count": 0 (out, +1), 1 (out, +10), 0.5 (back, +100), 0.5 (out, +1000) and a second 0.5 (out,
/// +5000) that the first of the same value always shadows.
std::string Blade(const std::string& movementFields) {
    const auto add = [](int amount) {
        return "[" + Call("Rail/Count", "FloatVariableReference", "AddValue", "[" + std::to_string(amount) + "]") + "]";
    };
    return R"({"type": "Template", "name": "Rail", "children": [
      {"name": "Count", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 1000000}}]},
      {"name": "Target", "transform": {"position": [4, 0, 0]}},
      {"name": "Blade", "components": [{"type": "TrapMovement", "fields": {"targetTransform": "Rail/Target", )" +
           movementFields + R"(, "interpolationEvents": [
          {"threshold": 0, "triggerState": "GoingToDefault", "onThresholdReached": )" + add(1) + R"(},
          {"threshold": 1, "triggerState": "GoingToDefault", "onThresholdReached": )" + add(10) + R"(},
          {"threshold": 0.5, "triggerState": "GoingToTarget", "onThresholdReached": )" + add(100) + R"(},
          {"threshold": 0.5, "triggerState": "GoingToDefault", "onThresholdReached": )" + add(1000) + R"(},
          {"threshold": 0.5, "triggerState": "GoingToDefault", "onThresholdReached": )" + add(5000) + R"(}]}}]}]})";
}

struct Frame {
    float deltaTime;
    float x;
    State state;
    bool moving;
    float count; // one million plus the threshold events so far
};

class TrapMovementTest : public TrapFixture {
protected:
    TrapMovement& MakeBlade(const std::string& movementFields) {
        Load({{"blade.json", Blade(movementFields)}});
        root = &Make("blade.json");
        Tick(); // Start: the rest position is taken and the blade goes idle
        return *root->GetTransform().Find("Blade")->GetGameObject().GetComponent<TrapMovement>();
    }
    float Count() const {
        return root->GetTransform().Find("Count")->GetGameObject().GetComponent<FloatVariableReference>()->GetValue();
    }
    void Play(TrapMovement& blade, const std::vector<Frame>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            blade.Execute(frames[i].deltaTime);
            EXPECT_NEAR(blade.GetTransform().LocalPosition().x, frames[i].x, 1e-4f) << "frame " << i;
            EXPECT_EQ(blade.MovementState(), frames[i].state) << "frame " << i;
            EXPECT_EQ(blade.IsMoving(), frames[i].moving) << "frame " << i;
            EXPECT_EQ(Count(), frames[i].count) << "frame " << i;
        }
    }

    Engine::GameObject* root = nullptr;
};

TEST_F(TrapMovementTest, TheMoveOutRunsAsGoingToDefaultAndTheMoveBackAsGoingToTarget) {
    TrapMovement& blade = MakeBlade(R"("idleDuration": 0.5, "movementDuration": 1, "easingToTarget": "Linear",
                                       "easingToDefault": "EaseInQuad")");
    Play(blade, {
                    {0.25f, 0.0f, State::GoingToTarget, false, 1000000.0f},
                    {0.25f, 0.0f, State::GoingToDefault, true, 1000000.0f}, // idle over: the state flips
                    {0.0f, 0.0f, State::GoingToDefault, true, 1000001.0f},  // threshold 0 on the first step
                    {0.5f, 1.0f, State::GoingToDefault, true, 1001001.0f},  // EaseInQuad(0.5) = 0.25
                    {0.5f, 4.0f, State::GoingToDefault, false, 1001011.0f}, // threshold 1 on the last step
                    {0.5f, 4.0f, State::GoingToTarget, true, 1001011.0f},
                    {0.5f, 2.0f, State::GoingToTarget, true, 1001111.0f},   // linear on the way back
                    {0.75f, 0.0f, State::GoingToTarget, false, 1001111.0f},
                    {0.5f, 0.0f, State::GoingToDefault, true, 1001111.0f},
                    {0.25f, 0.25f, State::GoingToDefault, true, 1001112.0f}, // thresholds start over each move
                });
}

TEST_F(TrapMovementTest, AnOvershootingEasingPassesTheEndWhileThresholdsFollowTheLinearProgress) {
    TrapMovement& blade = MakeBlade(R"("idleDuration": 0, "movementDuration": 1, "easingToDefault": "EaseOutBack")");
    blade.Execute(0.0f); // leaves the zero idle
    blade.Execute(0.0f);
    ASSERT_EQ(Count(), 1000001.0f);
    blade.Execute(0.6f); // EaseOutBack(0.6) is about 1.099: past the end, but progress is 0.6
    EXPECT_GT(blade.GetTransform().LocalPosition().x, 4.0f);
    EXPECT_EQ(Count(), 1001001.0f) << "threshold 1 waits for the progress, not the eased value";
    blade.Execute(0.4f);
    EXPECT_NEAR(blade.GetTransform().LocalPosition().x, 4.0f, 1e-4f);
    EXPECT_EQ(Count(), 1001011.0f);
}

TEST_F(TrapMovementTest, SharedDurationsAreReadAtEveryStepAndAZeroDurationEndsTheMoveAtOnce) {
    Load({{"shared.json", R"({"type": "Template", "name": "Rail", "children": [
      {"name": "Idle", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 0.5}}]},
      {"name": "Move", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 2}}]},
      {"name": "Target", "transform": {"position": [0, 0, 8]}},
      {"name": "Blade", "components": [{"type": "TrapMovement", "fields": {"targetTransform": "Rail/Target",
         "_useFloatReference": true, "refIdleDuration": "Rail/Idle", "refMovementDuration": "Rail/Move",
         "easingToDefault": "Linear", "movementDuration": 100}}]}]})"}});
    Engine::GameObject& rail = Make("shared.json");
    Tick();
    TrapMovement& blade = *rail.GetTransform().Find("Blade")->GetGameObject().GetComponent<TrapMovement>();
    FloatVariableReference& move = *rail.GetTransform().Find("Move")->GetGameObject().GetComponent<FloatVariableReference>();
    EXPECT_EQ(blade.GetSpeedVariable(), &move);
    EXPECT_EQ(blade.IdleDuration(), 0.5f);

    blade.Execute(0.5f);
    blade.Execute(1.0f);
    EXPECT_NEAR(blade.GetTransform().LocalPosition().z, 4.0f, 1e-4f);
    move.SetValue(4.0f); // the same second is now a quarter of the move
    blade.Execute(0.0f);
    EXPECT_NEAR(blade.GetTransform().LocalPosition().z, 2.0f, 1e-4f);

    move.SetValue(0.0f); // as an event could: the move ends instead of dividing by zero
    blade.Execute(0.1f);
    EXPECT_NEAR(blade.GetTransform().LocalPosition().z, 8.0f, 1e-4f);
    EXPECT_FALSE(blade.IsMoving());
}

TEST_F(TrapFixture, AMovementDurationOfZeroIsRefusedWithItsFileAndField) {
    database.AddText("bad.json", WithGuid(R"({"type": "Template", "name": "Bad", "components": [
        {"type": "TrapMovement", "fields": {"movementDuration": 0}}]})"));
    const auto errors = database.Resolve();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Line(), "bad.json: /components/0/fields/movementDuration: expected a value above 0, got 0");
}

TEST_F(TrapFixture, TrapMovementDoesNothingBeforeItStarts) {
    Load({{"blade.json", R"({"type": "Template", "name": "Blade", "active": false,
        "components": [{"type": "TrapMovement", "fields": {"idleDuration": 0}}]})"}});
    TrapMovement& blade = *Make("blade.json").GetComponent<TrapMovement>();
    blade.Execute(5.0f);
    EXPECT_FALSE(blade.IsMoving());
    EXPECT_EQ(blade.GetTransform().LocalPosition(), glm::vec3(0.0f));
}

} // namespace
} // namespace TrapTesting
