// Trigger pairs: when enters and exits arrive, in what order, and what happens to them when a party
// is disabled, deactivated or destroyed.
#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Moves its kinematic body by a fixed offset every physics step, as the enemies walk.
class StepMover : public Component {
public:
    explicit StepMover(glm::vec3 perStep) : _perStep(perStep) {}

protected:
    void FixedUpdate() override {
        GetComponent<Rigidbody>()->MovePosition(GetTransform().Position() + _perStep);
    }

private:
    glm::vec3 _perStep;
};

class TriggerContacts : public PhysicsSceneTest {
protected:
    // A 2 x 2 x 2 trigger at the origin and a unit kinematic box at `visitorAt`.
    void MakeZoneAndVisitor(const glm::vec3& visitorAt) {
        zone = &MakeBox("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
        visitor = &MakeBox("Visitor", visitorAt, glm::vec3(1.0f));
        AddBody(*visitor, true);
    }
    GameObject* zone = nullptr;
    GameObject* visitor = nullptr;
};

TEST_F(TriggerContacts, KinematicBodyMovedStepByStepEntersAndLeavesInTheStepsItOverlaps) {
    // 0.4 a step from x = -3: the unit box first overlaps the zone's [-1, 1] at x = -1.4 (step 4)
    // and last at x = 1.4 (step 11).
    MakeZoneAndVisitor({-3.0f, 0.0f, 0.0f});
    visitor->AddComponent<StepMover>(glm::vec3(0.4f, 0.0f, 0.0f));

    StepTimes(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_NEAR(visitor->GetTransform().Position().x, -1.8f, 1e-5f) << "the Transform shows each move after its step";
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 4", "Visitor TriggerEnter Zone in step 4"}));
    StepTimes(7);
    EXPECT_TRUE(Take().empty()) << "staying inside reports nothing";
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerExit Visitor in step 12", "Visitor TriggerExit Zone in step 12"}));
    StepTimes(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, ExitsComeBeforeEntersAndEachListFollowsTheEnableOrder) {
    // East is enabled before West, so pair order alone would put East's enters before West's exits.
    MakeBox("East", {2, 0, 0}, glm::vec3(2.0f), true);
    MakeBox("West", {-2, 0, 0}, glm::vec3(2.0f), true);
    GameObject& early = MakeBox("Early", {-2, 0, 0}, glm::vec3(1.0f));
    GameObject& late = MakeBox("Late", {-2, 0, 0}, glm::vec3(1.0f));
    AddBody(early, true);
    AddBody(late, true);
    Step();
    EXPECT_EQ(Take(), (Lines{"West TriggerEnter Early in step 1", "Early TriggerEnter West in step 1",
                             "West TriggerEnter Late in step 1", "Late TriggerEnter West in step 1"}));

    // Both jump from the west zone into the east one within one step.
    late.GetComponent<Rigidbody>()->MovePosition({2, 0, 0});
    early.GetComponent<Rigidbody>()->MovePosition({2, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Lines{"West TriggerExit Early in step 2", "Early TriggerExit West in step 2",
                             "West TriggerExit Late in step 2", "Late TriggerExit West in step 2",
                             "East TriggerEnter Early in step 2", "Early TriggerEnter East in step 2",
                             "East TriggerEnter Late in step 2", "Late TriggerEnter East in step 2"}));
}

// Each way a trigger or a body stops taking part, with what reaches whom.
struct Leaving {
    const char* name;
    std::function<void(GameObject& zone, GameObject& visitor)> act;
    bool fromHook;            // run inside a hook of the next frame (else straight from the test)
    Action::When when;        // which hook, when fromHook
    Lines expected;           // "%" stands for the step tag the exits carry
    bool exitsDuringTheStep;  // the tag is "in step N" (else "after step N")
    friend void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }
};

class LeavingATrigger : public TriggerContacts, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingATrigger, EndsThePairWithOneExitAndNothingReachesADeadObject) {
    const Leaving& c = GetParam();
    MakeZoneAndVisitor({0, 0, 0});
    Action& action = scene.CreateObject("Director").AddComponent<Action>();
    Step();
    ASSERT_EQ(Take().size(), 2u);

    std::int64_t stepTag = Steps();
    if (c.fromHook) {
        action.Arm(c.when, [&] { c.act(*zone, *visitor); });
        while (action.ranAt < 0) scene.Tick(kFrame);
        scene.Tick(kFrame); // the end of the frame has passed: destroyed objects are gone
        stepTag = action.ranAt;
    } else {
        c.act(*zone, *visitor);
    }
    const std::string tag = (c.exitsDuringTheStep ? "in step " : "after step ") + std::to_string(stepTag);
    Lines expected;
    for (std::string line : c.expected) expected.push_back(line.replace(line.find('%'), 1, tag));
    EXPECT_EQ(Take(), expected);

    StepTimes(3);
    EXPECT_TRUE(Take().empty()) << "no second exit, no enter against a party that left";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, LeavingATrigger,
    ::testing::Values(
        Leaving{"DisableTheTriggerCollider",
                [](GameObject& zone, GameObject&) { zone.GetComponent<BoxCollider>()->SetEnabled(false); }, false,
                Action::When::Update, {"Zone TriggerExit Visitor %", "Visitor TriggerExit Zone %"}, false},
        Leaving{"DisableTheVisitorCollider",
                [](GameObject&, GameObject& visitor) { visitor.GetComponent<BoxCollider>()->SetEnabled(false); },
                false, Action::When::Update, {"Zone TriggerExit Visitor %", "Visitor TriggerExit Zone %"}, false},
        Leaving{"DeactivateTheTriggerObject", [](GameObject& zone, GameObject&) { zone.SetActive(false); }, false,
                Action::When::Update, {"Visitor TriggerExit Zone %"}, false},
        Leaving{"DeactivateTheVisitorObject", [](GameObject&, GameObject& visitor) { visitor.SetActive(false); },
                false, Action::When::Update, {"Zone TriggerExit Visitor %"}, false},
        Leaving{"DestroyTheTriggerInUpdate", [](GameObject& zone, GameObject&) { Destroy(zone); }, true,
                Action::When::Update, {"Visitor TriggerExit Zone (dead) %"}, false},
        Leaving{"DestroyTheTriggerInFixedUpdate", [](GameObject& zone, GameObject&) { Destroy(zone); }, true,
                Action::When::FixedUpdate, {"Visitor TriggerExit Zone (dead) %"}, true},
        Leaving{"DestroyTheVisitorInFixedUpdate", [](GameObject&, GameObject& visitor) { Destroy(visitor); }, true,
                Action::When::FixedUpdate, {"Zone TriggerExit Visitor (dead) %"}, true},
        Leaving{"DestroyOnlyTheVisitorCollider",
                [](GameObject&, GameObject& visitor) { Destroy(*visitor.GetComponent<BoxCollider>()); }, true,
                Action::When::Update, {"Zone TriggerExit Visitor (dead) %", "Visitor TriggerExit Zone %"}, false}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST_F(TriggerContacts, ColliderEnabledAgainEntersAgainAtTheNextStep) {
    MakeZoneAndVisitor({0, 0, 0});
    Step();
    Take();
    auto* box = visitor->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    box->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"Zone TriggerExit Visitor after step 1", "Visitor TriggerExit Zone after step 1"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 2", "Visitor TriggerEnter Zone in step 2"}));
}

TEST_F(TriggerContacts, DestroyingAPartyFromAnEnterHookSkipsItsOwnEnterAndOwesTheOtherAnExit) {
    MakeZoneAndVisitor({0, 0, 0});
    zone->GetComponent<ContactJournal>()->onTriggerEnter = [](Collider& other) { Destroy(other.GetGameObject()); };
    Step();
    // The visitor died inside the zone's hook: its own enter is not delivered, and the zone's exit
    // comes when the visitor's collider goes at the end of that frame.
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 1", "Zone TriggerExit Visitor (dead) after step 1"}));
    StepTimes(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, DisablingAColliderFromAHookDropsItsEnterStillQueued) {
    MakeZoneAndVisitor({0, 0, 0});
    GameObject& inner = MakeBox("Inner", {0, 0, 0}, glm::vec3(0.5f), true);
    // Zone's pair with the visitor is delivered first; its hook turns Inner off before Inner's enter
    // goes out, so Inner gets neither that enter nor an exit for it.
    zone->GetComponent<ContactJournal>()->onTriggerEnter = [&](Collider&) {
        inner.GetComponent<BoxCollider>()->SetEnabled(false);
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 1", "Visitor TriggerEnter Zone in step 1"}));
    StepTimes(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, ChildTriggerOfAMovedBodyReportsToTheBodyObjectToo) {
    // The trigger rides on a child of the moving body; the zone is a plain static trigger, so the
    // pair is the child trigger against the zone.
    zone = &MakeBox("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject& carrier = scene.CreateObject("Carrier");
    carrier.GetTransform().SetPosition({-4, 0, 0});
    carrier.AddComponent<ContactJournal>(journal);
    AddBody(carrier, true);
    GameObject& sensor = scene.CreateObject("Sensor", &carrier.GetTransform());
    sensor.GetTransform().SetLocalPosition({1, 0, 0});
    sensor.AddComponent<ContactJournal>(journal);
    sensor.AddComponent<BoxCollider>().SetIsTrigger(true);
    Step();
    EXPECT_TRUE(Take().empty());

    carrier.GetComponent<Rigidbody>()->MovePosition({-1, 0, 0}); // the sensor lands on the origin
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Sensor in step 2", "Sensor TriggerEnter Zone in step 2",
                             "Carrier TriggerEnter Zone in step 2"}));
}

TEST_F(TriggerContacts, StaticTriggerMovedByCodeFollowsItsTransform) {
    MakeZoneAndVisitor({0, 0, 10});
    Step();
    EXPECT_TRUE(Take().empty());
    zone->GetTransform().SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 2", "Visitor TriggerEnter Zone in step 2"}));
    zone->GetTransform().SetLocalScale(glm::vec3(0.1f)); // a 0.2 box 0.6 beyond the visitor
    zone->GetTransform().SetPosition({0, 0, 11.2f});
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerExit Visitor in step 3", "Visitor TriggerExit Zone in step 3"}));
}

TEST_F(TriggerContacts, KinematicBodyWhoseBoxGrowsOrShiftsEntersAndLeavesAsTheBoxSays) {
    // The unit box at x = -2 spans [-2.5, -1.5], short of the zone's [-1, 1].
    MakeZoneAndVisitor({-2.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(Take().empty());
    visitor->GetTransform().SetLocalScale(glm::vec3(3.0f)); // [-3.5, -0.5]
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 2", "Visitor TriggerEnter Zone in step 2"}));
    visitor->GetTransform().SetLocalScale(glm::vec3(1.0f));
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerExit Visitor in step 3", "Visitor TriggerExit Zone in step 3"}));
    auto& box = *visitor->GetComponent<BoxCollider>();
    box.SetCenter({1.5f, 0.0f, 0.0f}); // [-1, 0]
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 4", "Visitor TriggerEnter Zone in step 4"}));
    box.SetSize(glm::vec3(0.2f)); // [-0.6, -0.4], still inside
    Step();
    EXPECT_TRUE(Take().empty());
    box.SetCenter({0.0f, 0.0f, 0.0f}); // [-2.1, -1.9]
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerExit Visitor in step 6", "Visitor TriggerExit Zone in step 6"}));
}

TEST_F(TriggerContacts, ColliderCreatedInAContactHookJoinsAtTheNextStep) {
    MakeZoneAndVisitor({0, 0, 0});
    zone->GetComponent<ContactJournal>()->onTriggerEnter = [&](Collider& other) {
        if (other.Name() == "Visitor") MakeBox("Spawned", other.GetTransform().Position(), glm::vec3(1.0f), true);
    };
    Step();
    EXPECT_EQ(Take(), (Lines{"Zone TriggerEnter Visitor in step 1", "Visitor TriggerEnter Zone in step 1"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"Visitor TriggerEnter Spawned in step 2", "Spawned TriggerEnter Visitor in step 2"}));
}

TEST_F(TriggerContacts, TwoCollidersWithoutABodyNeverReport) {
    MakeBox("Zone", {0, 0, 0}, glm::vec3(2.0f), true);
    MakeBox("Wall", {0, 0, 0}, glm::vec3(1.0f));
    MakeBox("OtherZone", {0, 0, 0}, glm::vec3(1.0f), true);
    StepTimes(2);
    EXPECT_TRUE(Take().empty());
}

} // namespace
