// Sphere queries: which colliders they find by layer and trigger choice, and the shapes they test
// against (so also how each collider's settings and scale become its shape).
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

#include "tests/support/LayerTableGuard.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Gives the query tests a scene in which layer 8 bears the name "Enemy", which the masks look up
// by name.
class OverlapSphere : public PhysicsSceneTest {
protected:
    void SetUp() override { ASSERT_TRUE(Layers::SetLayerName(8, "Enemy")); }

    // As a member, the guard is built before SetUp names the layer and destroyed after the test,
    // so it spans that change to the shared table.
    TestSupport::LayerTableGuard layers;

    // Keeps the order of the query's result, so comparing the names checks the order as well.
    std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* c : colliders) names.push_back(c->Name());
        return names;
    }
};

// The mask is a function because the cases are built before any SetUp has run, when "Enemy" is not
// yet the name of a layer. The test body calls it once the name is set.
struct MaskCase {
    const char* name;
    std::function<LayerMask()> mask;
    TriggerQuery triggers;
    Lines expected;
    // GoogleTest finds this function by the type of its argument and uses it in messages; without
    // it a case would be printed as raw bytes.
    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapByMask : public OverlapSphere, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(OverlapByMask, FindsTheCollidersOfTheMaskedLayersInEnableOrder) {
    const MaskCase& c = GetParam();
    // The query sphere has radius 1 around (0, 0.5, 0). The top of the ground is 0.5 below its
    // centre, and the near sides of Enemy and EnemyZone are 0.5 away at x = 0.5 and x = -0.5.
    // FarEnemy begins at x = 9.5, so it stays out of reach although its layer matches.
    MakeBox("Ground", {0, -0.5f, 0}, {4, 1, 4});
    GameObject& enemy = scene.CreateObject("Enemy");
    enemy.SetLayer(8);
    enemy.GetTransform().SetPosition({1, 0.5f, 0});
    enemy.AddComponent<SphereCollider>();
    AddBody(enemy, true);
    MakeBox("EnemyZone", {-1, 0.5f, 0}, glm::vec3(1.0f), true).SetLayer(8);
    MakeBox("FarEnemy", {10, 0.5f, 0}, glm::vec3(1.0f)).SetLayer(8);
    Step();
    // The expected names follow the order in which the objects were made, not their distance or
    // layer.
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {0, 0.5f, 0}, 1.0f, c.mask(), c.triggers)), c.expected);
}

// EnemyZone is the trigger, so the two EnemyLayer cases differ by it alone. A default mask holds
// no layer and finds nothing; it does not stand for all of them.
INSTANTIATE_TEST_SUITE_P(
    Masks, OverlapByMask,
    ::testing::Values(
        MaskCase{"Everything", [] { return LayerMask::Everything(); }, TriggerQuery::Include, {"Ground", "Enemy", "EnemyZone"}},
        MaskCase{"EnemyLayer", [] { return LayerMask::GetMask({"Enemy"}); }, TriggerQuery::Include, {"Enemy", "EnemyZone"}},
        MaskCase{"EnemyLayerWithoutTriggers", [] { return LayerMask::GetMask({"Enemy"}); }, TriggerQuery::Ignore, {"Enemy"}},
        MaskCase{"DefaultLayer", [] { return LayerMask::GetMask({"Default"}); }, TriggerQuery::Include, {"Ground"}},
        MaskCase{"TwoLayers", [] { return LayerMask::GetMask({"Default", "Enemy"}); }, TriggerQuery::Ignore, {"Ground", "Enemy"}},
        MaskCase{"NoLayer", [] { return LayerMask{}; }, TriggerQuery::Include, {}}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

// Each case builds one shape and gives two points 0.03 from its surface, one on either side, which
// pins down the size, scale, turn and offset it ends up with.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build; // on an object at the origin
    glm::vec3 inside;                       // a point just inside the shape
    glm::vec3 outside;                      // a point just outside it
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapShape : public OverlapSphere, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(OverlapShape, TouchesJustInsideAndMissesJustOutside) {
    const ShapeCase& c = GetParam();
    GameObject& object = scene.CreateObject("Shape");
    c.build(object);
    Step();
    // The probe has radius 0.01 and its centre is 0.03 inside, so it does not reach the surface:
    // for a face at x = 1 it spans 0.96 to 0.98. It is found only if the shape counts as solid.
    EXPECT_EQ(Physics::OverlapSphere(scene, c.inside, 0.01f).size(), 1u) << "inside";
    EXPECT_TRUE(Physics::OverlapSphere(scene, c.outside, 0.01f).empty()) << "outside";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapShape,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& o) { o.AddComponent<BoxCollider>().SetSize({2, 1, 1}); }, {0.97f, 0, 0}, {0, 0.53f, 0}},
        ShapeCase{"BoxScaledByItsTransform",
                  [](GameObject& o) {
                      // A box is 1 wide by default, so a scale of 3 puts its face at x = 1.5,
                      // between the two points.
                      o.GetTransform().SetLocalScale({3, 1, 1});
                      o.AddComponent<BoxCollider>();
                  },
                  {1.47f, 0, 0}, {1.53f, 0, 0}},
        ShapeCase{"BoxTurned",
                  [](GameObject& o) {
                      // A quarter turn about y lays the side of length 2 along z. The box then
                      // reaches 1 along z but just 0.5 along x.
                      o.GetTransform().SetEulerAngles({0, 90, 0});
                      o.AddComponent<BoxCollider>().SetSize({2, 1, 1});
                  },
                  {0, 0, 0.97f}, {0.53f, 0, 0}},
        ShapeCase{"BoxOffCentre",
                  [](GameObject& o) { o.AddComponent<BoxCollider>().SetCenter({0, 2, 0}); }, {0, 2.47f, 0}, {0, 0.47f, 0}},
        ShapeCase{"SphereScaledByTheLargestAxis",
                  [](GameObject& o) {
                      // A sphere stays a sphere under uneven scale: the largest factor, 3, takes
                      // the radius from 0.5 to 1.5 in all directions. The points lie along x,
                      // whose own factor is 1, so using that factor would fail.
                      o.GetTransform().SetLocalScale({1, 3, 2});
                      o.AddComponent<SphereCollider>();
                  },
                  {1.47f, 0, 0}, {1.53f, 0, 0}},
        ShapeCase{"CapsuleAlongY", [](GameObject& o) { o.AddComponent<CapsuleCollider>().SetHeight(4); }, {0, 1.97f, 0}, {0.53f, 0, 0}},
        ShapeCase{"CapsuleAlongX",
                  [](GameObject& o) {
                      // The height includes the round ends, so 4 reaches 2 each way along the
                      // chosen axis, and the default radius of 0.5 applies across it.
                      auto& capsule = o.AddComponent<CapsuleCollider>();
                      capsule.SetHeight(4);
                      capsule.SetDirection(CapsuleDirection::X);
                  },
                  {1.97f, 0, 0}, {0, 0.53f, 0}},
        ShapeCase{"CapsuleAlongZStretchedByItsAxisScale",
                  [](GameObject& o) {
                      // The scale along the capsule's own axis stretches its height: 4 times 2 is
                      // 8, so the end lies at z = 4.
                      o.GetTransform().SetLocalScale({1, 1, 2});
                      auto& capsule = o.AddComponent<CapsuleCollider>();
                      capsule.SetHeight(4);
                      capsule.SetDirection(CapsuleDirection::Z);
                  },
                  {0, 0, 3.97f}, {0, 0, 4.03f}},
        ShapeCase{"ChildColliderOfABody",
                  [](GameObject& o) {
                      // The body is on the parent and the box on its child, so the shape has to
                      // carry the child's offset and turn. At z = 5 it reaches 1 along y and 0.5
                      // along x.
                      o.AddComponent<Rigidbody>().SetIsKinematic(true);
                      GameObject& arm = o.GetScene().CreateObject("Arm", &o.GetTransform());
                      arm.GetTransform().SetLocalPosition({0, 0, 5});
                      arm.GetTransform().SetLocalEulerAngles({0, 0, 90});
                      arm.AddComponent<BoxCollider>().SetSize({2, 1, 1}); // turned to stand along y
                  },
                  {0, 0.97f, 5}, {0.53f, 0, 5}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(OverlapSphere, BodyWithSeveralCollidersReportsTheOneThatOverlaps) {
    GameObject& hero = scene.CreateObject("Hero");
    AddBody(hero, false, false);
    // Both spheres belong to one body, ten units apart. The query has to name the collider it
    // touched, not the body or its first collider.
    for (float x : {-5.0f, 5.0f}) {
        GameObject& part = scene.CreateObject(x < 0 ? "Left" : "Right", &hero.GetTransform());
        part.GetTransform().SetLocalPosition({x, 0, 0});
        part.AddComponent<SphereCollider>();
    }
    Step();
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {5, 0, 0}, 0.1f)), (Lines{"Right"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {-5, 0, 0}, 0.1f)), (Lines{"Left"}));
}

TEST_F(OverlapSphere, SeesTheWorldAsTheLastStepLeftIt) {
    GameObject& early = MakeBox("Early", {0, 0, 0}, glm::vec3(1.0f));
    Step();
    // A new collider enters the queries with the next step, so a query made straight after
    // creating it still misses it.
    GameObject& late = MakeBox("Late", {0, 0, 0}, glm::vec3(1.0f));
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {0, 0, 0}, 0.1f)), (Lines{"Early"})) << "not stepped yet";
    Step();
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {0, 0, 0}, 0.1f)), (Lines{"Early", "Late"}));
    // Removal does not wait for a step: there is none between here and the end of the test, yet
    // both the disabled and the destroyed collider vanish from the results at once.
    late.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::OverlapSphere(scene, {0, 0, 0}, 0.1f)), (Lines{"Early"})) << "a disabled collider is never found";
    // Late is still disabled, so with Early gone nothing is left to find.
    Destroy(early);
    EXPECT_TRUE(Physics::OverlapSphere(scene, {0, 0, 0}, 0.1f).empty()) << "nor a destroyed one";
}

TEST_F(OverlapSphere, BadArgumentsAndSettingsAreLogged) {
    GameObject& object = scene.CreateObject("Trap");
    auto& box = object.AddComponent<BoxCollider>();
    LogCapture log;
    EXPECT_TRUE(Physics::OverlapSphere(scene, {0, 0, 0}, -1.0f).empty());
    box.SetSize({1, -2, 1});
    // The cast makes a value that no enumerator has, as a number read from data could. The setter
    // has to check the range itself, because the type does not.
    object.AddComponent<CapsuleCollider>().SetDirection(static_cast<CapsuleDirection>(5));
    // The whole list is compared, so each bad call must log exactly one error, in the order of the
    // calls.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "OverlapSphere: the centre must be finite and the radius finite and not negative, got centre "
                  "(0, 0, 0) and radius -1; nothing is found",
                  "BoxCollider on \"Trap\": size must be finite and not negative, got (1, -2, 1); ignored",
                  "CapsuleCollider on \"Trap\": direction must be 0 (x), 1 (y) or 2 (z), got 5; ignored"}));
    // One bad component rejects the whole size: the box keeps its default of 1 on each axis, and
    // the valid x and z are not taken over.
    EXPECT_EQ(box.Size(), glm::vec3(1.0f));
}

} // namespace
