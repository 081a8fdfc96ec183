// Authored events: calls to setters through the registry, with constant or passed arguments.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/Instantiate.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

#include <gtest/gtest.h>

namespace SerializationTest {
namespace {

// The count of 5 comes back in the expected calls as "Trap.Load(5)", so the two have to change
// together.
const std::string kAmmo = R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 5}})";

/// A trap with a Target on its root and on its child "Blade", and a Trigger holding `events`.
std::string TrapTemplate(const std::string& events) {
    // The Trigger must stay the second component: the error tests expect their messages under
    // /components/1/fields/. The events text is pasted in as the Trigger's whole "fields" object,
    // braces included.
    return R"({"guid": ")" + GuidText(20) + R"(", "type": "Template", "name": "Trap",
        "components": [{"type": "Target"}, {"type": "Trigger", "fields": )" + events + R"(}],
        "children": [{"name": "Blade", "components": [{"type": "Target"}]}]})";
}

// Target, component and method are put in quotes here, but args is pasted as it stands and must be
// a JSON list, such as "[2.5]" or "[]". Tests for a dynamic call or a missing key write their JSON
// by hand, as this helper puts in "args" and leaves out "dynamic".
std::string Call(const std::string& target, const std::string& method, const std::string& args,
                 const std::string& component = "Target") {
    return R"({"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           R"(", "args": )" + args + "}";
}

// Loads a trap and places it in a scene, so that tests can invoke the events of a live Trigger.
// GoogleTest makes a new object of this class for each test, so database and scene start afresh,
// while the record of calls is shared and has to be emptied by hand.
class AuthoredEventTest : public ::testing::Test {
protected:
    // The record belongs to the Target class, not to one object. Without this, calls made by an
    // earlier test in the same process would show up in the next one.
    void SetUp() override { Target::Calls().clear(); }

    // Returns a reference into the fixture's scene, so it is good only while the trap exists
    // there.
    Trigger& MakeTrap(const std::string& events) {
        // The ammo goes in with the trap because a call to Load passes its GUID, which has to
        // resolve for the template to be accepted.
        const auto errors = fixture.Load({{"ammo.json", kAmmo}, {"trap.json", TrapTemplate(events)}});
        EXPECT_EQ(errors, std::vector<std::string>{});
        const ObjectDocument* document = fixture.database->FindTemplate("trap.json");
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // reference. The exception ends the test before a null template is dereferenced, and the
        // expectation above has already printed the load errors.
        if (!document) throw std::runtime_error("the template was refused");
        // The dereference relies on TrapTemplate, which puts a Trigger on the root.
        return *Instantiate(*document, scene).GetComponent<Trigger>();
    }

    // Members are destroyed in reverse order, so the scene goes before the database that its
    // objects were made from. Keep this order.
    DatabaseFixture fixture;
    Scene scene;
};

// One event makes eight calls, on the root and on the child, with a number, a whole number, text,
// a flag, an object, null, an asset and a call on the GameObject itself. Seven are recorded by
// Target; the eighth shows in the blade's active state.
TEST_F(AuthoredEventTest, CallsRunInOrderWithTheirConstantArguments) {
    // The JSON value is read by what the method takes: "sharp" stays text for SetLabel, "Trap"
    // becomes an object for Follow, and the GUID becomes the Ammo asset for Load.
    Trigger& trigger = MakeTrap(R"({"onFire": [)" + Call("Trap/Blade", "SetSpeed", "[2.5]") + "," +
                                Call("Trap", "SetCount", "[3]") + "," + Call("Trap/Blade", "SetLabel", R"(["sharp"])") + "," +
                                Call("Trap", "SetFlag", "[true]") + "," + Call("Trap/Blade", "Follow", R"(["Trap"])") + "," +
                                Call("Trap/Blade", "Follow", "[null]") + "," + Call("Trap", "Load", R"([")" + GuidText(1) + R"("])") +
                                "," + Call("Trap/Blade", "SetActive", "[false]", "GameObject") + "]}");
    // This search starts at the trap's own transform, so it says "Blade", whereas paths in the
    // document start with the root's name: "Trap/Blade".
    GameObject& blade = trigger.GetTransform().Find("Blade")->GetGameObject();
    EXPECT_TRUE(Target::Calls().empty()) << "nothing runs before the event is invoked";
    ASSERT_TRUE(blade.ActiveSelf());

    LogCapture log;
    trigger.onFire.Invoke();
    // The order is that of the JSON list, not grouped by object. The float 2.5 is recorded with
    // six decimals.
    EXPECT_EQ(Target::Calls(), (std::vector<std::string>{"Blade.SetSpeed(2.500000)", "Trap.SetCount(3)",
                                                        "Blade.SetLabel(sharp)", "Trap.SetFlag(true)", "Blade.Follow(Trap)",
                                                        "Blade.Follow(null)", "Trap.Load(5)"}));
    // SetActive was aimed at the GameObject and leaves no line in the record, so its effect is
    // checked directly.
    EXPECT_FALSE(blade.ActiveSelf());
    EXPECT_TRUE(log.Lines().empty());
}

// A dynamic call and a constant one sit on the same event. Invoking it with 1.5 hands that value
// to SetSpeed, while SetCount still gets its authored 7.
TEST_F(AuthoredEventTest, EventsPassTheirArgumentsToDynamicCallsAndCanBeKeyedByLevel) {
    Trigger& trigger = MakeTrap(R"({
        "onValue": [{"target": "Trap/Blade", "component": "Target", "method": "SetSpeed", "dynamic": true},
                    )" + Call("Trap", "SetCount", "[7]") + R"(],
        "levelEvents": {"0": [)" + Call("Trap", "SetCount", "[0]") + R"(],
                        "1": [)" + Call("Trap", "SetCount", "[1]") + "," + Call("Trap/Blade", "SetFlag", "[false]") + R"(]}})");

    trigger.onValue.Invoke(1.5f);
    // The keys "0" and "1" of the document have become whole numbers. Invoking level 1 must not
    // run level 0, whose SetCount(0) would otherwise appear in the record.
    trigger.levelEvents.at(1).Invoke();
    EXPECT_EQ(Target::Calls(), (std::vector<std::string>{"Blade.SetSpeed(1.500000)", "Trap.SetCount(7)", "Trap.SetCount(1)",
                                                        "Blade.SetFlag(false)"}));
    EXPECT_EQ(trigger.levelEvents.size(), 2u);
    // An event that the document does not mention stays empty.
    EXPECT_TRUE(trigger.onFire.Empty());
}

// The blade is gone in two roles: as the target of the first call and as the argument of the
// third. The call between them has to run both times, so a dead object skips its own call and not
// the rest of the event.
TEST_F(AuthoredEventTest, ACallWhoseTargetHasGoneIsSkippedWithOneWarning) {
    Trigger& trigger = MakeTrap(R"({"onFire": [)" + Call("Trap/Blade", "SetCount", "[1]") + "," + Call("Trap", "SetCount", "[2]") +
                                "," + Call("Trap", "Follow", R"(["Trap/Blade"])") + "]}");
    // The first Invoke comes after Destroy but before the Tick, the second after it. Both states
    // of a destroyed object are thus covered.
    scene.Destroy(trigger.GetTransform().Find("Blade")->GetGameObject());

    LogCapture log;
    trigger.onFire.Invoke();
    scene.Tick(1.0f / 60.0f); // the blade's memory is freed now; its handles stay dead
    trigger.onFire.Invoke();

    EXPECT_EQ(Target::Calls(), (std::vector<std::string>{"Trap.SetCount(2)", "Trap.SetCount(2)"}));
    // Two invocations skip two calls each, four skips in all, but two warnings are expected: a
    // call warns the first time and is then skipped silently.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning,
                                R"(Skipped the authored call Target.SetCount on "Trap/Blade": its target has been destroyed.)"},
                               {LogLevel::Warning,
                                R"(Skipped the authored call Target.Follow on "Trap": an object it passes has been destroyed.)"},
                           }));
}

// One row of the table. The error leaves out the prefix "trap.json: /components/1/fields/", which
// the test adds.
struct BadCall {
    std::string events;
    std::string error;
    // GoogleTest finds this by argument-dependent lookup and prints the events in its messages;
    // otherwise it would show the raw bytes of the struct.
    friend void PrintTo(const BadCall& bad, std::ostream* out) { *out << bad.events; }
};

class AuthoredEventErrors : public ::testing::TestWithParam<BadCall> {};

// Each row must give exactly one error. The template is refused at load, so no scene is needed.
TEST_P(AuthoredEventErrors, NameTheCallAndWhatDoesNotFit) {
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({{"ammo.json", kAmmo}, {"trap.json", TrapTemplate(GetParam().events)}}),
              std::vector<std::string>{"trap.json: /components/1/fields/" + GetParam().error});
    // One bad call costs the whole template, even though its other components and its child are
    // fine.
    EXPECT_EQ(fixture.database->FindTemplate("trap.json"), nullptr);
}

// Rows that look alike differ in where the error lands. Two arguments for SetSpeed are reported at
// args, a wrong one at args/0. "Wheel" is no known component type, while Marker is known but
// missing on the trap. A dynamic call needs matching types: the float of onValue is not converted
// to the int of SetCount, and onFire passes nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Table, AuthoredEventErrors,
    ::testing::Values(
        BadCall{R"({"onFire": [)" + Call("Trap", "Fly", "[]") + "]}", R"(onFire/0/method: Target has no callable method "Fly")"},
        BadCall{R"({"onFire": [)" + Call("Trap", "SetSpeed", "[1, 2]") + "]}", "onFire/0/args: SetSpeed takes (float), got 2 arguments"},
        BadCall{R"({"onFire": [)" + Call("Trap", "SetSpeed", R"(["fast"])") + "]}", R"(onFire/0/args/0: expected a number, got "fast")"},
        BadCall{R"({"onFire": [)" + Call("Trap", "SetCount", "[1.5]") + "]}", "onFire/0/args/0: expected a whole number, got 1.5"},
        BadCall{R"({"onFire": [)" + Call("Trap", "Load", R"(["Trap"])") + "]}",
                R"(onFire/0/args/0: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "Trap")"},
        BadCall{R"({"onFire": [)" + Call("Trap", "Load", "[null]") + "]}", "onFire/0/args/0: expected the GUID of an Ammo asset, got null"},
        BadCall{R"({"onFire": [)" + Call("Trap", "Follow", R"(["Trap/Nowhere"])") + "]}",
                R"(onFire/0/args/0: no object at "Trap/Nowhere" in this document)"},
        BadCall{R"({"onFire": [)" + Call("Trap", "SetCount", "[1]", "Wheel") + "]}", R"(onFire/0/component: unknown component type "Wheel")"},
        BadCall{R"({"onFire": [)" + Call("Trap", "SetCount", "[1]", "Marker") + "]}", R"(onFire/0/component: "Trap" has no Marker)"},
        BadCall{R"({"onFire": [)" + Call("Trap/Nowhere", "SetCount", "[1]") + "]}",
                R"(onFire/0/target: no object at "Trap/Nowhere" in this document)"},
        BadCall{R"({"onFire": [)" + Call("Trap", "Destroy", "[]", "GameObject") + "]}",
                R"(onFire/0/method: GameObject has no callable method "Destroy")"},
        BadCall{R"({"onFire": [{"target": "Trap", "component": "Target"}]})", R"(onFire/0: missing "method")"},
        BadCall{R"({"onFire": [{"target": "Trap", "component": "Target", "method": "SetCount", "args": [1], "delay": 2}]})",
                R"(onFire/0/delay: a call has only "target", "component", "method", "args" and "dynamic")"},
        BadCall{R"({"onFire": {"target": "Trap"}})", "onFire: expected a list of calls, got an object"},
        BadCall{R"({"onValue": [{"target": "Trap", "component": "Target", "method": "SetCount", "dynamic": true}]})",
                "onValue/0/method: SetCount takes (int) but the event passes (float)"},
        BadCall{R"({"onFire": [{"target": "Trap", "component": "Target", "method": "SetSpeed", "dynamic": true}]})",
                "onFire/0/method: SetSpeed takes (float) but the event passes ()"},
        BadCall{R"({"onValue": [{"target": "Trap", "component": "Target", "method": "SetSpeed", "dynamic": true, "args": [1]}]})",
                R"(onValue/0/args: a dynamic call takes the event's arguments; remove "args")"}));

} // namespace
} // namespace SerializationTest
