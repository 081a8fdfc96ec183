// A trap's levels, its authored level events, the forced level-up and the walk over its sub-traps.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/core/Log.h"

#include <optional>

namespace TrapTesting {
namespace {

using Game::Features::ParticleManager::ParticleType;

/// Levels 0 to 2, each setting its own damage (10, 20, 30) and enabling its parts. "Arm" holds two
/// swings sharing "Speed" and a slide with no shared value; "Pusher" holds a push (no variable).
const std::string kTrap = R"({"type": "Template", "name": "Trap", "transform": {"position": [1, 0, 4]},
  "components": [{"type": "TrapBehaviour", "fields": {"damage": 1, "LevelUpEventDictionary": {
    "0": [)" + Call("Trap/Arm", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap", "TrapBehaviour", "SetDamage", "[10]") + R"(],
    "1": [)" + Call("Trap/Arm", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap/Pusher", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap", "TrapBehaviour", "SetDamage", "[20]") + R"(],
    "2": [)" + Call("Trap/Arm", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap/Pusher", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap", "TrapBehaviour", "SetDamage", "[30]") + R"(]}}}],
  "children": [
    {"name": "Speed", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 1}}]},
    {"name": "Arm", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/Arm", "Trap/Arm/Hand", "Trap/Arm/Slider"]}},
       {"type": "TrapRotation", "fields": {"mode": "Dynamic", "speedVariableReference": "Trap/Speed"}}],
     "children": [
       {"name": "Hand", "components": [{"type": "TrapRotation", "fields": {"mode": "Dynamic", "speedVariableReference": "Trap/Speed"}}]},
       {"name": "Slider", "components": [{"type": "TrapMovement"}]}]},
    {"name": "Pusher", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/Pusher"]}},
       {"type": "Rigidbody", "fields": {"useGravity": false}},
       {"type": "TrapRbForce"}]}]})";

class TrapBehaviourTest : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        // Created after the fixture is set up and before the trap exists, so effects from a test's
        // first call are recorded.
        particles.emplace();
        Load({{"trap.json", kTrap}});
        trap = Make("trap.json").GetComponent<TrapBehaviour>();
        // A fatal failure in SetUp makes the framework skip the test body, which would otherwise
        // use a null trap.
        ASSERT_NE(trap, nullptr);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the log goes while the base fixture is still
        // standing.
        particles.reset();
        TrapFixture::TearDown();
    }

    // Reads the float held by the "Speed" child, which both of Arm's swings refer to. It starts at
    // 1.
    float SharedSpeed() const {
        return trap->GetTransform().Find("Speed")->GetGameObject().GetComponent<FloatVariableReference>()->GetValue();
    }
    // `name` must be a direct child of the trap, since the result of Find isn't checked. Inactive
    // children are found too, which the test of a disabled part needs.
    SubTrapBehaviour* Part(const std::string& name) const {
        return trap->GetTransform().Find(name)->GetGameObject().GetComponent<SubTrapBehaviour>();
    }

    TrapBehaviour* trap = nullptr;
    std::optional<ParticleLog> particles;
};

TEST_F(TrapBehaviourTest, InitializeRunsOnlyTheEventOfTheGivenLevel) {
    trap->Initialize(nullptr, 1);
    EXPECT_EQ(trap->Level(), 1);
    // 20 comes from level 1's event. The authored field says 1 and level 0 would set 10, so
    // neither was left standing.
    EXPECT_EQ(trap->GetDamage(), 20.0f);
    EXPECT_TRUE(Part("Arm")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Part("Pusher")->GetGameObject().ActiveSelf());
    ASSERT_EQ(trap->ActiveSubTraps().size(), 2u);
    // Parts join in the order the event lists them, and Arm comes before Pusher.
    EXPECT_EQ(trap->ActiveSubTraps()[0].Get(), Part("Arm"));
    // The part learns its master from the "Trap" argument of the authored Enable call.
    EXPECT_EQ(Part("Arm")->Master(), trap);

    // A level with no event changes nothing; a new Initialize starts from an empty set.
    trap->Initialize(nullptr, 7);
    // Initialize empties the set but doesn't reset the damage, so the 20 from the previous event
    // stays.
    EXPECT_EQ(trap->GetDamage(), 20.0f);
    EXPECT_TRUE(trap->ActiveSubTraps().empty());
    // Neither Initialize call shows the level-up effect.
    EXPECT_TRUE(particles->types.empty());
}

TEST_F(TrapBehaviourTest, LevelUpRunsTheNextEventWithItsEffectAndStopsAtTheTop) {
    trap->Initialize(nullptr, 0);
    // The highest authored level is 2, so levels 0 and 1 are below the top.
    EXPECT_FALSE(trap->IsLevelMaxed());
    trap->LevelUp();
    EXPECT_EQ(trap->Level(), 1);
    EXPECT_EQ(trap->GetDamage(), 20.0f);
    EXPECT_TRUE(trap->CanSpawnParticles());
    ASSERT_EQ(particles->types, std::vector<ParticleType>{ParticleType::SubTrapDisappear});
    // The trap stands at (1, 0, 4) and the effect appears half a unit above it.
    EXPECT_EQ(particles->positions[0], glm::vec3(1.0f, 0.5f, 4.0f));
    // glm's constructor takes w first, so this is the identity: the effect isn't rotated.
    EXPECT_EQ(particles->rotations[0], glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    trap->LevelUp();
    ASSERT_TRUE(trap->IsLevelMaxed());
    // A third call at level 2 is ignored: level and damage stay, and the log keeps the two effects
    // of the real level-ups.
    trap->LevelUp();
    EXPECT_EQ(trap->Level(), 2);
    EXPECT_EQ(trap->GetDamage(), 30.0f);
    EXPECT_EQ(particles->types.size(), 2u) << "a level-up at the top shows no effect";
}

TEST_F(TrapBehaviourTest, SetLevelAndLevelDownRunTheirLevelsEventWithoutTheEffect) {
    trap->Initialize(nullptr, 0);
    trap->LevelDown();
    EXPECT_EQ(trap->Level(), 0) << "never below 0";
    // Shows one effect and sets the particle flag, so the checks below can tell that SetLevel
    // clears the flag and adds no effect of its own.
    trap->LevelUp();
    trap->SetLevel(2, true);
    EXPECT_EQ(trap->GetDamage(), 30.0f);
    EXPECT_FALSE(trap->CanSpawnParticles());
    trap->SetLevel(2, false);
    // Arm and Pusher are enabled a second time but not listed twice; a plain list would hold four
    // entries.
    EXPECT_EQ(trap->ActiveSubTraps().size(), 2u) << "running a level's event twice gives the same set";
    // Already at the top, so this does nothing, and the LevelDown after it goes from 2 to 1.
    trap->LevelUp();
    trap->LevelDown();
    EXPECT_EQ(trap->Level(), 1);
    EXPECT_EQ(trap->GetDamage(), 20.0f);
    EXPECT_FALSE(trap->CanSpawnParticles());
    EXPECT_EQ(particles->types.size(), 1u) << "only the LevelUp showed the effect";
}

TEST_F(TrapBehaviourTest, UnlimitedLevelUpRaisesSharedVariablesOncePerBehaviourAndRunsNoEvent) {
    trap->Initialize(nullptr, 0);
    trap->UnlimitedLevelUp();
    // The level number rises although the event of level 1 doesn't run, which is why the damage
    // below is still level 0's.
    EXPECT_EQ(trap->Level(), 1);
    EXPECT_EQ(trap->GetDamage(), 10.0f) << "the configuration of level 0 stays";
    EXPECT_FALSE(trap->IsLevelMaxed()) << "below the top the authored level 2 is still ahead";
    EXPECT_TRUE(trap->CanSpawnParticles());
    EXPECT_EQ(particles->types, std::vector<ParticleType>{ParticleType::SubTrapDisappear});
    // Arm's two swings share Speed: it grows twice. The slide has no shared value and is passed over.
    EXPECT_NEAR(SharedSpeed(), 1.1f, 1e-6f);

    // Runs the event of level 2, which brings Pusher into the set and the damage to 30. The shared
    // speed keeps its raised value.
    trap->SetLevel(2, false);
    // Captures from here on, when the push is in the set: passing over a behaviour without a
    // variable must not log anything.
    Engine::LogCapture log;
    trap->UnlimitedLevelUp();
    trap->UnlimitedLevelUp();
    // Two forced level-ups take 2 to 4, past the last authored level. A level beyond the top still
    // counts as maxed.
    EXPECT_EQ(trap->Level(), 4);
    EXPECT_TRUE(trap->IsLevelMaxed());
    EXPECT_EQ(trap->GetDamage(), 30.0f);
    // Each call adds 0.1, or 0.05 for each of the two swings: 1.1 after the first call, then 1.2
    // and 1.3.
    EXPECT_NEAR(SharedSpeed(), 1.3f, 1e-5f) << "the push offers no variable and is passed over";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TrapBehaviourTest, ADisabledPartKeepsRunningUntilItLeavesTheSet) {
    trap->Initialize(nullptr, 0);
    TrapRotation& swing = *Part("Arm")->GetGameObject().GetComponent<TrapRotation>();
    Tick();
    // Switches the object off but leaves the part in the trap's set, and it is the set that the
    // trap's Tick walks.
    Part("Arm")->Disable();
    EXPECT_FALSE(Part("Arm")->GetGameObject().ActiveSelf());
    trap->Tick(0.25f);
    // Speed 1 times the 0.25 s given to the trap's Tick.
    EXPECT_FLOAT_EQ(swing.InterpolationFactor(), 0.25f);

    // Once the part is out of the set, the next Tick no longer reaches it and the factor stays at
    // 0.25.
    trap->ClearSubTraps();
    trap->Tick(0.25f);
    EXPECT_FLOAT_EQ(swing.InterpolationFactor(), 0.25f);
    EXPECT_TRUE(trap->ActiveSubTraps().empty());
}

/// "First" switches on every 0.5 s and, as it does, enables "Second" and takes "Third" out of the
/// set, in the middle of the trap's walk over its parts.
const std::string kWalk = R"({"type": "Template", "name": "Trap",
  "components": [{"type": "TrapBehaviour", "fields": {"LevelUpEventDictionary": {
    "0": [)" + Call("Trap/First", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap/Third", "SubTrapBehaviour", "Enable", R"(["Trap"])") + R"(]}}}],
  "children": [
    {"name": "Half", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 0.5}}]},
    {"name": "First", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/First"]}},
       {"type": "ColliderTrap", "fields": {"_activeDuration": "Trap/Half", "_idleDuration": "Trap/Half",
          "OnActivated": [)" + Call("Trap/Second", "SubTrapBehaviour", "Enable", R"(["Trap"])") + "," +
                          Call("Trap", "TrapBehaviour", "RemoveSubTrap", R"(["Trap/Third"])") + R"(]}}]},
    {"name": "Second", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/Second"]}},
       {"type": "TrapRotation", "fields": {"rotationSpeed": [0, 90, 0]}}]},
    {"name": "Third", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/Third"]}},
       {"type": "TrapRotation", "fields": {"rotationSpeed": [0, 90, 0]}}]}]})";

// Uses the plain fixture, as this test loads its own trap in place of the one above.
TEST_F(TrapFixture, EventsThatChangeTheSetDuringTheWalkTakeEffectFromTheNextFrame) {
    Load({{"walk.json", kWalk}});
    TrapBehaviour& trap = *Make("walk.json").GetComponent<TrapBehaviour>();
    // The set starts as First, then Third. Second isn't in it yet.
    trap.Initialize(nullptr, 0);
    // Rotation about y in degrees, relative to the trap.
    const auto yaw = [&](const char* name) { return trap.GetTransform().Find(name)->LocalEulerAngles().y; };

    // First begins idle for 0.5 s, so this one tick is just long enough to switch it on and fire
    // its event.
    trap.Tick(0.5f); // First switches on: Second joins, Third leaves, both during this walk
    EXPECT_NEAR(yaw("Second"), 0.0f, 1e-3f) << "a part added during the walk waits for the next frame";
    EXPECT_NEAR(yaw("Third"), 0.0f, 1e-3f) << "a part removed before its turn is not advanced";
    // First and Second remain.
    ASSERT_EQ(trap.ActiveSubTraps().size(), 2u);

    trap.Tick(0.5f);
    // One tick at 90 degrees per second for 0.5 s. A turn taken during the first walk as well
    // would give 90.
    EXPECT_NEAR(yaw("Second"), 45.0f, 1e-3f);
    EXPECT_NEAR(yaw("Third"), 0.0f, 1e-3f);
}

} // namespace
} // namespace TrapTesting
