// The timed collider: its two states over chosen frame times, and the events each state raises.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

namespace TrapTesting {
namespace {

/// Active for 1 s, idle for 0.5 s; OnActivated adds 1 to "Count", OnDisabled adds 100.
const std::string kSwitch = R"({"type": "Template", "name": "Switch", "components": [
    {"type": "ColliderTrap", "fields": {"_collider": "Switch/Volume", "_activeDuration": "Switch/Active",
       "_idleDuration": "Switch/Idle",
       "OnActivated": [)" + Call("Switch/Count", "FloatVariableReference", "AddValue", "[1]") + R"(],
       "OnDisabled": [)" + Call("Switch/Count", "FloatVariableReference", "AddValue", "[100]") + R"(]}}],
  "children": [
    {"name": "Active", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 1}}]},
    {"name": "Idle", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 0.5}}]},
    {"name": "Count", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 1000}}]},
    {"name": "Volume", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]}]})";

// One row of the table: the time passed to Execute, then the state, timer and count expected right
// after that call.
struct Frame {
    float deltaTime;
    ColliderTrap::State state;
    float timer;
    float count; // 1000 plus the events raised so far
};

TEST_F(TrapFixture, ColliderTrapAlternatesOnItsTimersAndDropsTheOvershoot) {
    // Execute is called directly below instead of ticking the scene, so the test chooses each
    // frame time itself.
    Load({{"switch.json", kSwitch}});
    Engine::GameObject& root = Make("switch.json");
    ColliderTrap& trap = *root.GetComponent<ColliderTrap>();
    // Find and GetComponent results are dereferenced unchecked here and below, so the child names
    // must match those in kSwitch.
    const Engine::Collider& volume = *root.GetTransform().Find("Volume")->GetGameObject().GetComponent<Engine::Collider>();
    const FloatVariableReference& count = *root.GetTransform().Find("Count")->GetGameObject().GetComponent<FloatVariableReference>();
    const FloatVariableReference& active = *root.GetTransform().Find("Active")->GetGameObject().GetComponent<FloatVariableReference>();
    // Compares addresses: the trap must return the very component that _activeDuration refers to,
    // not another one holding an equal value.
    EXPECT_EQ(trap.GetSpeedVariable(), &active);

    // Woken idle: collider off, OnDisabled raised once.
    EXPECT_EQ(trap.CurrentState(), ColliderTrap::State::Idle);
    EXPECT_FALSE(volume.Enabled());
    // 1000 + 100: one OnDisabled and no OnActivated. Because the two events add different amounts,
    // the single number shows which was raised and how often.
    EXPECT_EQ(count.GetValue(), 1100.0f);

    using S = ColliderTrap::State;
    // The rows build on each other, since one trap runs through them all. The timer counts down:
    // 0.5 − 0.25 leaves 0.25, and the next 0.25 brings it to 0, which switches to Active with a
    // fresh 1 s and adds 1. In the 2 s row, 0.25 − 2 = −1.75 switches to Idle and adds 100. That
    // overshoot would outlast the 0.5 s idle time too, yet one call makes only one switch.
    const std::vector<Frame> frames{
        {0.25f, S::Idle, 0.25f, 1100.0f},
        {0.25f, S::Active, 1.0f, 1101.0f},   // exactly at 0: the other state, at its full duration
        {0.75f, S::Active, 0.25f, 1101.0f},
        {2.0f, S::Idle, 0.5f, 1201.0f},      // overshoot by 1.75 s: dropped, not carried
        {0.0f, S::Idle, 0.5f, 1201.0f},
        {0.6f, S::Active, 1.0f, 1202.0f},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        trap.Execute(frames[i].deltaTime);
        EXPECT_EQ(trap.CurrentState(), frames[i].state) << "frame " << i;
        EXPECT_FLOAT_EQ(trap.StateTimer(), frames[i].timer) << "frame " << i;
        // The collider must be on exactly while the state is Active, so this is checked on every
        // row, including those without a switch.
        EXPECT_EQ(volume.Enabled(), frames[i].state == S::Active) << "frame " << i;
        EXPECT_EQ(count.GetValue(), frames[i].count) << "frame " << i;
    }
}

// Zero is the boundary case. The error comes from resolving the database, before any object is
// made from the template.
TEST_F(TrapFixture, ADurationOfZeroOrLessIsRefusedWithItsFileAndField) {
    database.AddText("bad.json", WithGuid(R"({"type": "Template", "name": "Bad", "components": [
        {"type": "FloatVariableReference", "fields": {"_variable": 0}}]})"));
    const auto errors = database.Resolve();
    // Stops the test unless there is exactly one error, which keeps errors[0] below within bounds.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Line(), "bad.json: /components/0/fields/_variable: expected a value above 0, got 0");
}

} // namespace
} // namespace TrapTesting
