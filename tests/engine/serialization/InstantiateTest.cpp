// Templates and scenes made into objects: wake order, hierarchy, placement, references inside a document.
#include "engine/core/Scene.h"
#include "engine/serialization/Instantiate.h"
#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace SerializationTest {
namespace {

// The count shows up in the Recorder's log as "ammo=5", which tells a resolved reference from
// "ammo=none".
const std::string kAmmo = R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 5}})";

// The body is spliced in after "type", so it must be a list of members without outer braces. For
// example, "name": "Plain" becomes a third member beside the guid and the type.
std::string TemplateDocument(const std::string& body) {
    return R"({"guid": ")" + GuidText(20) + R"(", "type": "Template", )" + body + "}";
}

// Each component may differ by less than 1e-5. Near 90 a float's own step is about 7.6e-6, so an
// angle there may be off by one step but not by two.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-5f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class InstantiateTest : public ::testing::Test {
protected:
    // The log is static and shared by every test in the process, so lines left by an earlier test
    // would otherwise turn up in this one's.
    void SetUp() override { Recorder::Log().clear(); }

    // The ammo document is loaded alongside, so a body may refer to GUID 1. The function returns a
    // reference, which rules out ASSERT macros, so a refused template throws, and GoogleTest
    // counts that as a failure. The result comes from the fixture's database and must not be kept
    // beyond it.
    const ObjectDocument& LoadTemplate(const std::string& body) {
        const auto errors = fixture.Load({{"ammo.json", kAmmo}, {"thing.json", TemplateDocument(body)}});
        EXPECT_EQ(errors, std::vector<std::string>{});
        const ObjectDocument* document = fixture.database->FindTemplate("thing.json");
        if (!document) throw std::runtime_error("the template was refused");
        return *document;
    }

    // Members are destroyed in reverse order, so the scene and its components go while the
    // documents and assets they refer to are still alive.
    DatabaseFixture fixture;
    Scene scene;
};

TEST_F(InstantiateTest, WakesObjectsInDocumentOrderOnceEveryFieldIsSet) {
    // Paths inside a document start with the root's own name, as in "Root/Arm/Blade". Between them
    // the four objects cover a parent, a nested child, a disabled component and an inactive
    // object.
    const ObjectDocument& document = LoadTemplate(R"(
        "name": "Root", "tag": "Trap", "layer": 3, "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
        "components": [{"type": "Recorder", "fields": {"label": "root", "partner": "Root/Arm/Blade", "ammo": ")" +
                                                  GuidText(1) + R"("}}],
        "children": [
            {"name": "Arm", "transform": {"position": [0, 1, 0]},
             "components": [{"type": "Recorder", "fields": {"label": "arm", "partner": "Root"}}],
             "children": [{"name": "Blade", "components": [{"type": "Recorder", "fields": {"label": "blade"}},
                                                           {"type": "Recorder", "enabled": false, "fields": {"label": "spare"}}]}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "fields": {"label": "hidden"}}]}
        ])");

    // Components wake one at a time, parents before children, and each gets its OnEnable before
    // the next one's Awake. The inactive Hidden leaves no line in the log, and the disabled
    // "spare" has an Awake but no OnEnable.
    GameObject& root = Instantiate(document, scene);

    // The root's partner comes later in the document, yet its label is there when the root wakes.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{
                                   "Awake root partner=blade ammo=5",
                                   "OnEnable root",
                                   "Awake arm partner=root ammo=none",
                                   "OnEnable arm",
                                   "Awake blade partner=none ammo=none",
                                   "OnEnable blade",
                                   "Awake spare partner=none ammo=none", // a disabled component still wakes
                               }));
    EXPECT_EQ(root.Name(), "Root");
    EXPECT_EQ(root.Tag(), "Trap");
    EXPECT_EQ(root.Layer(), 3);
    EXPECT_EQ(root.GetTransform().Parent(), nullptr);
    ASSERT_EQ(root.GetTransform().ChildCount(), 2u);
    // Find starts below the transform it is called on, so the path leaves out "Root", unlike the
    // paths in the document.
    Transform* blade = root.GetTransform().Find("Arm/Blade");
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->Parent()->GetGameObject().Name(), "Arm");
    // The root's scale of 2 doubles Arm's offset of (0, 1, 0) to (0, 2, 0), and the root's
    // position (1, 2, 3) is added. Blade has no offset of its own, so it lies at (1, 4, 3).
    ExpectNear(blade->Position(), {1, 4, 3});
    EXPECT_FALSE(root.GetTransform().Find("Hidden")->GetGameObject().ActiveSelf());
    // GetComponents keeps document order, so index 1 is the "spare" Recorder.
    EXPECT_FALSE(blade->GetGameObject().GetComponents<Recorder>().at(1)->Enabled());
    // Root, Arm, Blade and Hidden: an inactive object is counted too.
    EXPECT_EQ(scene.ObjectCount(), 4u);
}

// An empty position or eulerDegrees stands for an argument that is not given, in which case the
// template's own value is expected. The last two members are the expected result in world space,
// whatever the parent.
struct Placement {
    const char* name;
    bool withParent;
    std::optional<glm::vec3> position;
    std::optional<glm::vec3> eulerDegrees;
    glm::vec3 worldPosition;
    glm::vec3 worldEuler;
};

TEST_F(InstantiateTest, TheRootKeepsItsOwnPlacementUnlessOneIsGiven) {
    const ObjectDocument& document =
        LoadTemplate(R"("name": "Root", "transform": {"position": [1, 2, 3], "rotation": {"euler": [0, 90, 0]}})");
    GameObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});

    // The template's own position is local to the parent: (10, 0, 0) plus (1, 2, 3) gives (11, 2,
    // 3). A given position is in world space, so under the same parent it stays (5, 5, 5) and does
    // not become (15, 5, 5). Position and rotation are replaced independently, as the last case
    // shows by keeping its 90 degrees.
    const Placement cases[] = {
        {"own placement at the root", false, std::nullopt, std::nullopt, {1, 2, 3}, {0, 90, 0}},
        {"own placement under a parent", true, std::nullopt, std::nullopt, {11, 2, 3}, {0, 90, 0}},
        {"given position and rotation", false, glm::vec3(5, 5, 5), glm::vec3(0, 0, 45), {5, 5, 5}, {0, 0, 45}},
        {"given position under a parent", true, glm::vec3(5, 5, 5), std::nullopt, {5, 5, 5}, {0, 90, 0}},
    };
    for (const Placement& placement : cases) {
        SCOPED_TRACE(placement.name);
        Transform* parent = placement.withParent ? &holder.GetTransform() : nullptr;
        // Both branches have to share one type, so the quaternion is wrapped in an optional for
        // nullopt to convert to.
        const auto rotation = placement.eulerDegrees ? std::optional(EulerToQuat(*placement.eulerDegrees)) : std::nullopt;
        GameObject& made = Instantiate(document, scene, parent, placement.position, rotation);
        EXPECT_EQ(made.GetTransform().Parent(), parent);
        ExpectNear(made.GetTransform().Position(), placement.worldPosition);
        ExpectNear(made.GetTransform().EulerAngles(), placement.worldEuler);
    }
}

TEST_F(InstantiateTest, ReferencesPointIntoTheirOwnInstance) {
    // Three fields lead to the same object in three ways: spawnPoint holds its Transform, marker
    // the object itself and recorder a component on it. A plain path is enough for the first two,
    // while the third uses the long form that names a component type.
    const ObjectDocument& document = LoadTemplate(R"(
        "name": "Root",
        "components": [{"type": "Anchor", "fields": {"spawnPoint": "Root/Spawn", "marker": "Root/Spawn",
                                                      "recorder": {"object": "Root/Spawn", "component": "Recorder"}}}],
        "children": [{"name": "Spawn", "transform": {"position": [0, 0, 4]}, "components": [{"type": "Recorder"}]}])");

    GameObject& first = Instantiate(document, scene, nullptr, glm::vec3(0, 0, 0));
    GameObject& second = Instantiate(document, scene, nullptr, glm::vec3(100, 0, 0));
    // Both instances come from one document. References resolved once per document instead of once
    // per instance would leave one of the two pointing into the other.
    for (GameObject* made : {&first, &second}) {
        const auto* anchor = made->GetComponent<Anchor>();
        ASSERT_NE(anchor, nullptr);
        GameObject& spawn = made->GetTransform().Find("Spawn")->GetGameObject();
        EXPECT_EQ(anchor->spawnPoint.Get(), &spawn.GetTransform());
        EXPECT_EQ(anchor->marker.Get(), &spawn);
        EXPECT_EQ(anchor->recorder.Get(), spawn.GetComponent<Recorder>());
    }
    // The instance's position (100, 0, 0) plus Spawn's local offset (0, 0, 4).
    ExpectNear(second.GetComponent<Anchor>()->spawnPoint->Position(), {100, 0, 4});

    // Only the second instance loses its Spawn, so the first one's reference has to stay valid. No
    // tick runs in between: the handle must answer null as soon as Destroy returns.
    scene.Destroy(second.GetTransform().Find("Spawn")->GetGameObject());
    EXPECT_FALSE(second.GetComponent<Anchor>()->spawnPoint) << "a reference to a destroyed object answers null";
    EXPECT_TRUE(first.GetComponent<Anchor>()->spawnPoint);
}

TEST_F(InstantiateTest, InterfaceFieldsHoldTheComponentsThatImplementThem) {
    // A plain path picks the component that implements the interface, so on HammerOnly it passes
    // over the Marker listed first. Both carries two tools, so its entries name the type they
    // want. The null stays in the list as an empty entry and is not dropped.
    const ObjectDocument& document = LoadTemplate(R"(
        "name": "Box",
        "components": [{"type": "Toolbox", "fields": {"tools": [
            "Box/HammerOnly", {"object": "Box/Both", "component": "Saw"}, {"object": "Box/Both", "component": "Hammer"}, null]}}],
        "children": [{"name": "HammerOnly", "components": [{"type": "Marker"}, {"type": "Hammer"}]},
                     {"name": "Both", "components": [{"type": "Hammer"}, {"type": "Saw"}]}])");

    GameObject& box = Instantiate(document, scene);
    const auto& tools = box.GetComponent<Toolbox>()->tools;
    // An ASSERT, because the lines below index up to tools[3].
    ASSERT_EQ(tools.size(), 4u);
    EXPECT_EQ(tools[0]->ToolName(), "hammer");
    EXPECT_EQ(tools[1]->ToolName(), "saw");
    EXPECT_EQ(tools[2]->ToolName(), "hammer");
    EXPECT_EQ(tools[1].GetComponent().Get(), box.GetTransform().Find("Both")->GetGameObject().GetComponent<Saw>());
    EXPECT_FALSE(tools[3]);

    // The Toolbox sits on the root and outlives the destroyed child, so `tools` still refers to a
    // live list whose first entry now answers null.
    scene.Destroy(box.GetTransform().Find("HammerOnly")->GetGameObject());
    EXPECT_EQ(tools[0].Get(), nullptr);
}

// GoogleTest finds PrintTo through the argument's type and uses it to show a failing case as its
// JSON body instead of as raw bytes.
struct BadObjects {
    std::string body;
    std::string error;
    friend void PrintTo(const BadObjects& bad, std::ostream* out) { *out << bad.body; }
};

class ObjectDocumentErrors : public ::testing::TestWithParam<BadObjects> {};

// Each case must give exactly one error, and the whole document is refused, not just the part at
// fault. The fixture is a local because this suite is not built on InstantiateTest.
TEST_P(ObjectDocumentErrors, NameTheJsonPathAndLeaveNothingBehind) {
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({{"thing.json", TemplateDocument(GetParam().body)}}), std::vector<std::string>{GetParam().error});
    EXPECT_EQ(fixture.database->FindTemplate("thing.json"), nullptr);
}

// A Marker comes first, so the Anchor is component 1, which is why the expected paths say
// /components/1. The two Twins make a path ambiguous, and Plain is an object with a component that
// is not a Recorder.
std::string WithAnchor(const std::string& fields) {
    return R"("name": "Root", "components": [{"type": "Marker"}, {"type": "Anchor", "fields": )" + fields +
           R"(}], "children": [{"name": "Twin"}, {"name": "Twin"}, {"name": "Plain", "components": [{"type": "Marker"}]}])";
}

// The first eight cases are references that cannot be resolved, put into an Anchor's fields; those
// after them are mostly about the shape of the document itself. The path names the offending
// value, or its holder when something is missing: a component without a type is reported at
// /components/0, and a root without a name has no path at all. "Wheel" stands for a type the
// registry does not know.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectDocumentErrors,
    ::testing::Values(
        BadObjects{WithAnchor(R"({"spawnPoint": "Root/Nowhere"})"),
                   R"(thing.json: /components/1/fields/spawnPoint: no object at "Root/Nowhere" in this document)"},
        BadObjects{WithAnchor(R"({"marker": "Root/Twin"})"),
                   R"(thing.json: /components/1/fields/marker: "Root/Twin" names more than one object; give them different names)"},
        BadObjects{WithAnchor(R"({"recorder": "Root/Plain"})"),
                   R"(thing.json: /components/1/fields/recorder: "Root/Plain" has no component that is a Recorder)"},
        BadObjects{WithAnchor(R"({"recorder": {"object": "Root", "component": "Marker"}})"),
                   "thing.json: /components/1/fields/recorder: Marker is not a Recorder"},
        BadObjects{WithAnchor(R"({"recorder": {"object": "Root", "component": "Wheel"}})"),
                   R"(thing.json: /components/1/fields/recorder: unknown component type "Wheel")"},
        BadObjects{WithAnchor(R"({"recorder": {"component": "Recorder"}})"),
                   R"(thing.json: /components/1/fields/recorder: missing "object", the path of the object)"},
        BadObjects{WithAnchor(R"({"marker": {"object": "Root", "component": "Marker"}})"),
                   R"(thing.json: /components/1/fields/marker/component: a reference to an object has only "object")"},
        BadObjects{WithAnchor(R"({"spawnPoint": 4})"),
                   R"(thing.json: /components/1/fields/spawnPoint: expected an object path such as "Root/Child" or {"object": path, "component": type}, got 4)"},
        BadObjects{R"("name": "Root", "components": [{"type": "Transform"}])",
                   R"(thing.json: /components/0/type: every object has a Transform; give its values under "transform")"},
        BadObjects{R"("name": "Root", "components": [{"type": "Wheel", "fields": {"spokes": 3}}])",
                   R"(thing.json: /components/0/type: unknown component type "Wheel")"},
        BadObjects{R"("name": "Root", "components": [{"fields": {}}])",
                   R"(thing.json: /components/0: missing "type", the component's type name)"},
        BadObjects{R"("name": "Root", "children": [{"name": "A/B"}])",
                   "thing.json: /children/0/name: a name cannot contain '/', which separates the names of an object path"},
        BadObjects{R"("children": [])", R"(thing.json: missing "name", the object's name)"},
        BadObjects{R"("name": "Root", "layer": 40)", "thing.json: /layer: expected a layer from 0 to 31, got 40"},
        BadObjects{R"("name": "Root", "colour": "red")",
                   R"(thing.json: /colour: an object has only "name", "active", "tag", "layer", "transform", "components" and "children")"},
        BadObjects{R"("name": "Root", "transform": {"position": [0, 0]})",
                   "thing.json: /transform/position: expected a list of 3 numbers [x, y, z], got a list of 2"},
        BadObjects{R"("name": "Box", "components": [{"type": "Toolbox", "fields": {"tools": ["Box"]}}])",
                   R"(thing.json: /components/0/fields/tools/0: "Box" has no component that is an ITool)"}));

TEST_F(InstantiateTest, ASceneDocumentLoadsEveryRootAndWakesThemInOrder) {
    // A scene document loads without a GUID and lists several roots. First's partner is
    // "Second/Child", so a path can cross from one root to another and can name an object that
    // comes later.
    ASSERT_EQ(fixture.Load({{"ammo.json", kAmmo},
                            {"main.json", R"({"type": "Scene", "objects": [
                                {"name": "First", "components": [{"type": "Recorder", "fields": {"label": "first", "partner": "Second/Child"}}]},
                                {"name": "Second", "children": [{"name": "Child", "components": [{"type": "Recorder",
                                    "fields": {"label": "child", "ammo": ")" + GuidText(1) + R"("}}]}]}]})"}}),
              std::vector<std::string>{});
    const ObjectDocument* document = fixture.database->FindScene("main.json");
    ASSERT_NE(document, nullptr);
    // The two kinds are looked up separately: a scene is not found as a template.
    EXPECT_EQ(fixture.database->FindTemplate("main.json"), nullptr);

    // The roots come back in document order.
    const auto roots = LoadScene(*document, scene);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "First");
    EXPECT_EQ(roots[1]->Name(), "Second");
    // Second has no components, so it leaves no line of its own between First and Child. Child's
    // label is already in First's Awake line, so the fields of every root are set before anything
    // wakes.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Awake first partner=child ammo=none", "OnEnable first",
                                                         "Awake child partner=none ammo=5", "OnEnable child"}));
    // Comparing addresses shows that the component refers to the database's own asset and not to a
    // copy.
    EXPECT_EQ(roots[1]->GetTransform().Find("Child")->GetGameObject().GetComponent<Recorder>()->ammo.Get(),
              fixture.database->FindAsset("ammo.json"));
}

TEST_F(InstantiateTest, ATemplateReferenceMakesInstancesAndAPrototypeThatNeverWakes) {
    // The Kinds asset names the template by GUID 30. The template's root carries a Marker, which
    // is what markerPrefab hands out, and its Pole carries a Recorder that would log any hook that
    // ran.
    ASSERT_EQ(fixture.Load({{"marked.json", R"({"guid": ")" + GuidText(30) + R"(", "type": "Template", "name": "Flag",
                                "components": [{"type": "Marker", "fields": {"value": 4}}],
                                "children": [{"name": "Pole", "transform": {"position": [0, 3, 0]},
                                              "components": [{"type": "Recorder", "fields": {"label": "pole"}}]}]})"},
                            {"kinds.json", R"({"guid": ")" + GuidText(10) + R"(", "type": "Kinds",
                                "fields": {"markerPrefab": ")" + GuidText(30) + R"("}})"}}),
              std::vector<std::string>{});
    const auto& prefab = fixture.database->Find<Kinds>("kinds.json")->markerPrefab;

    // The prototype can be read without putting anything into the test's scene. Its root has no
    // position of its own, so Pole lies at (0, 3, 0).
    const Marker& prototype = prefab.Prototype();
    EXPECT_EQ(prototype.value, 4);
    ExpectNear(prototype.GetTransform().Find("Pole")->Position(), {0, 3, 0});
    EXPECT_EQ(&prefab.Prototype(), &prototype) << "made once";
    EXPECT_EQ(Recorder::Log(), std::vector<std::string>{}) << "a prototype runs no hooks";

    // Returns the Marker on the new root, not the object itself. The given position moves the
    // whole instance, which puts Pole at (2, 3, 0).
    Marker& made = prefab.Instantiate(scene, nullptr, glm::vec3(2, 0, 0));
    EXPECT_EQ(made.value, 4);
    EXPECT_EQ(&made.GetScene(), &scene);
    ExpectNear(made.GetTransform().Find("Pole")->Position(), {2, 3, 0});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Awake pole partner=none ammo=none", "OnEnable pole"}));
    // Flag and Pole of the one instance: the prototype's objects are not in this scene.
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

using InstantiateDeathTest = InstantiateTest;

// The alias gives these tests a suite name ending in DeathTest, and GoogleTest runs such suites
// ahead of the others.
TEST_F(InstantiateDeathTest, ASceneDocumentIsNotATemplate) {
    ASSERT_EQ(fixture.Load({{"level.json", R"({"type": "Scene", "objects": [{"name": "Ground"}]})"}}), std::vector<std::string>{});
    const ObjectDocument& level = *fixture.database->FindScene("level.json");
    EXPECT_PROGRAMMER_ERROR(Instantiate(level, scene), "Instantiate takes a template; level.json is a scene");
}

TEST_F(InstantiateDeathTest, ADeadInterfaceHandleStopsWithTheComponentsId) {
    const ObjectDocument& document = LoadTemplate(R"("name": "Box", "components": [{"type": "Toolbox", "fields": {"tools": ["Box/Tool"]}}],
        "children": [{"name": "Tool", "components": [{"type": "Hammer"}]}])");
    const auto& tools = Instantiate(document, scene).GetComponent<Toolbox>()->tools;
    // Destroys the child that carries the Hammer, reached through the handle itself. The Toolbox
    // on the root stays, so `tools` can still be read.
    scene.Destroy(tools.at(0).GetComponent()->GetGameObject());
    // Get() on such a handle quietly answers null, but calling through it stops the program. The
    // id is matched as a run of digits, so the test does not depend on how many objects were made
    // before.
    EXPECT_PROGRAMMER_ERROR(tools[0]->ToolName(), "a handle to destroyed object #[0-9]+ ");
}

TEST_F(InstantiateDeathTest, APrototypeIsDataItsSceneNeitherTicksNorWakes) {
    ASSERT_EQ(fixture.Load({{"marked.json", R"({"guid": ")" + GuidText(30) + R"(", "type": "Template", "name": "Flag",
                                "components": [{"type": "Recorder", "fields": {"label": "flag"}}]})"}}),
              std::vector<std::string>{});
    // Without a type argument the reference hands out the root object instead of a component. The
    // TemplateRef is a temporary, so the prototype has to outlive the reference it was asked
    // through.
    const GameObject& prototype = TemplateRef<>(fixture.database->FindTemplate("marked.json")).Prototype();
    // Ticking the scene and ending its load are both refused, each with a message of its own.
    EXPECT_PROGRAMMER_ERROR(prototype.GetScene().Tick(0.02f), "a scene of prototypes cannot tick");
    EXPECT_PROGRAMMER_ERROR(prototype.GetScene().EndLoad(), "the load of a scene of prototypes was ended");
    EXPECT_EQ(Recorder::Log(), std::vector<std::string>{}) << "nothing woke here either";
}

TEST_F(InstantiateDeathTest, AnEmptyTemplateReferenceCannotBeMadeOrRead) {
    // A default-made reference names no template. Making an instance and reading the prototype
    // both need one, so each has to stop with the same message.
    const TemplateRef<Marker> empty;
    EXPECT_PROGRAMMER_ERROR(empty.Instantiate(scene), "an empty template reference");
    EXPECT_PROGRAMMER_ERROR(empty.Prototype(), "an empty template reference");
}

TEST_F(InstantiateDeathTest, AReferenceMadeInCodeMustFindTheRootItPromises) {
    // A document's reference is checked at load; one made in code from any template is not.
    const TemplateRef<Marker> wrong(&LoadTemplate(R"("name": "Plain")"));
    // The root of this template has no components, so there is no Marker to return. The mismatch
    // comes to light when an instance is asked for, not when the reference is made.
    EXPECT_PROGRAMMER_ERROR(wrong.Instantiate(scene), "the root of Plain lacks the component its template reference promises");
}

} // namespace
} // namespace SerializationTest
