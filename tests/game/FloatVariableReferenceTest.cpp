// A shared value tells its listeners about additions, not about plain sets.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

namespace TrapTesting {
namespace {

TEST_F(TrapFixture, AddValueRaisesValueChangedWithTheNewTotalAndSetValueRaisesNothing) {
    // The object listens to itself: its ValueChanged event calls SetSpeed on its own TrapRotation
    // with the value the event carries, so the rotation's speed shows whether the event was
    // raised.
    Load({{"shared.json", R"({"type": "Template", "name": "Shared", "components": [
        {"type": "FloatVariableReference", "fields": {"Name": "Swing speed", "_variable": 2, "ValueChanged": [
          {"target": "Shared", "component": "TrapRotation", "method": "SetSpeed", "dynamic": true}]}},
        {"type": "TrapRotation", "fields": {"speed": 9}}]})"}});
    Engine::GameObject& root = Make("shared.json");
    FloatVariableReference& shared = *root.GetComponent<FloatVariableReference>();
    const TrapRotation& rotation = *root.GetComponent<TrapRotation>();

    shared.SetValue(3.0f);
    EXPECT_EQ(shared.GetValue(), 3.0f);
    EXPECT_EQ(rotation.Speed(), 9.0f);
    // The listener receives the total, 3 + 0.5 = 3.5, and not the 0.5 that was added.
    shared.AddValue(0.5f);
    EXPECT_EQ(shared.GetValue(), 3.5f);
    EXPECT_EQ(rotation.Speed(), 3.5f);
}

} // namespace
} // namespace TrapTesting
