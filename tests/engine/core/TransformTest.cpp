/*
 * Checks how transforms combine along a parent chain: reparenting, the refusal of cycles, the
 * order of Euler angles, and world values that a transform keeps between reads. Small cases
 * compare against positions worked out by hand. The kept values are instead held against the Chain
 * functions, which recompute the world matrix, rotation and scale from the locals on each call.
 * Comparisons allow a small tolerance because the rotations are not exact in floating point.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>
#include <utility>

using namespace Engine;

namespace {
// Each component may differ by less than 0.0001. The stream prints both vectors, since the bare
// condition would only say that it was false.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                          << b.y << "," << b.z;
}
} // namespace

TEST(Transform, ParentingKeepsOrResetsTheWorldPlacement) {
    Scene scene;
    Transform& parent = scene.CreateObject("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    Transform& kept = scene.CreateObject("Kept").GetTransform();
    kept.SetPosition({10, 0, 5});
    // Without a second argument the world placement is kept, so the local values are rewritten:
    // the local scale has to become 0.5 to cancel the parent's 2.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {10, 0, 5});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    // +z in the world is -x in a parent turned 90 degrees about y, halved by its scale.
    ExpectNear(kept.LocalPosition(), {-2.5f, 0, 0});

    // Created directly under the parent, it starts with a zero local position and so sits at the
    // parent's own place, unlike the object above.
    Transform& placed = scene.CreateObject("Placed", &parent).GetTransform();
    ExpectNear(placed.Position(), {10, 0, 0});
    placed.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2) by the parent's scale, turned to (2, 0, 0), then
    // moved by 10 along x.
    ExpectNear(placed.Position(), {12, 0, 0});
    ExpectNear(placed.Forward(), {1, 0, 0});

    EXPECT_EQ(parent.Find("Placed"), &placed);
    EXPECT_EQ(parent.Find("Nope"), nullptr);
    placed.SetParent(nullptr);
    ExpectNear(placed.Position(), {12, 0, 0});
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
    Scene scene;
    Transform& a = scene.CreateObject("A").GetTransform();
    Transform& b = scene.CreateObject("B", &a).GetTransform();
    // Accepting this would close a loop between the two, and walks up the parents would never
    // reach a root. The refused call leaves both links as they were.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, EulerAnglesRoundTripInZxyOrder) {
    // The angles lie from 0 up to 360 and are compared directly, so 350 has to come back as 350
    // and not as -10. The pitches stay away from 90 degrees up or down, where several sets of
    // angles give the same rotation.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 270, 15}};
    for (const glm::vec3& e : cases) ExpectNear(QuatToEuler(EulerToQuat(e)), e);
    // Roll is applied first, then pitch, then yaw.
    const glm::quat q = EulerToQuat({90, 90, 0});
    // Pitch by 90 takes +z to -y, and the yaw about y then leaves it there. With yaw first, +z
    // would go to +x and the pitch would leave that alone, giving (1, 0, 0).
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
}

namespace {
// World values worked out afresh from the locals, to hold the kept ones against.
glm::mat4 ChainMatrix(const Transform& t) {
    // Read from right to left: a point is scaled, then rotated, then translated.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                            glm::scale(glm::mat4(1.0f), t.LocalScale());
    // The parent's matrix goes on the left because it applies after the local one. The recursion
    // ends at the transform without a parent.
    return t.Parent() ? ChainMatrix(*t.Parent()) * local : local;
}
glm::quat ChainRotation(const Transform& t) {
    return t.Parent() ? glm::normalize(ChainRotation(*t.Parent()) * t.LocalRotation()) : t.LocalRotation();
}
// A plain product per axis that ignores rotation, so it can differ from the scale contained in the
// matrix when a turned child has an unevenly scaled ancestor.
glm::vec3 ChainScale(const Transform& t) { return t.Parent() ? ChainScale(*t.Parent()) * t.LocalScale() : t.LocalScale(); }
} // namespace

TEST(Transform, KeptWorldValuesFollowEveryChangeOnTheChain) {
    Scene scene;
    Transform& root = scene.CreateObject("Root").GetTransform();
    Transform& middle = scene.CreateObject("Middle", &root).GetTransform();
    Transform& leaf = scene.CreateObject("Leaf", &middle).GetTransform();
    Transform& other = scene.CreateObject("Other").GetTransform();
    // An offset and a turn of its own make moving under this parent give different world values
    // from staying under the root.
    other.SetLocalPosition({0, 7, 0});
    other.SetLocalEulerAngles({0, 0, 30});
    leaf.SetLocalPosition({1, 2, 3});
    middle.SetLocalScale({1, 2, 1});

    // The order matters: each change acts on the state left by those before it. The one to the
    // other parent comes after middle has left it, so it must not affect the chain any more.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moved", [&] { root.SetLocalPosition({5, 0, 0}); }},
        {"root turned", [&] { root.SetLocalRotation(EulerToQuat({0, 90, 0})); }},
        {"root scaled", [&] { root.SetLocalScale({3, 1, 2}); }},
        {"middle turned by world angles", [&] { middle.SetEulerAngles({20, 0, 10}); }},
        {"middle turned by local angles", [&] { middle.SetLocalEulerAngles({0, 45, 0}); }},
        {"middle placed in the world", [&] { middle.SetPosition({-1, 4, 2}); }},
        {"middle moved under another parent", [&] { middle.SetParent(&other); }},
        {"middle moved back, placement reset", [&] { middle.SetParent(&root, false); }},
        {"other changed after middle left it", [&] { other.SetLocalPosition({9, 9, 9}); }},
        {"leaf rotated about an axis", [&] { leaf.Rotate({1, 0, 0}, 30.0f, Space::World); }},
        {"root turned again", [&] { root.Rotate({0, 10, 0}); }},
    };
    for (const auto& [what, change] : changes) {
        // Reading every level first keeps values that the change must then make stale.
        for (const Transform* t : {&root, &middle, &leaf}) {
            (void)t->LocalToWorldMatrix();
            (void)t->Rotation();
            (void)t->LossyScale();
        }
        change();
        // All three levels are checked after each change, so a change at the root must reach the
        // leaf, and one at the leaf must leave those above correct.
        for (const Transform* t : {&root, &middle, &leaf}) {
            SCOPED_TRACE(std::string(what) + ", " + t->GetGameObject().Name());
            const glm::mat4 expected = ChainMatrix(*t);
            for (int c = 0; c < 4; ++c)
                EXPECT_TRUE(glm::all(glm::epsilonEqual(t->LocalToWorldMatrix()[c], expected[c], 1e-4f))) << "column " << c;
            // Compares raw components, so the sign must agree too, although a quaternion and its
            // negative describe the same rotation.
            EXPECT_TRUE(glm::all(glm::epsilonEqual(glm::vec4(t->Rotation().x, t->Rotation().y, t->Rotation().z, t->Rotation().w),
                                                   glm::vec4(ChainRotation(*t).x, ChainRotation(*t).y, ChainRotation(*t).z,
                                                             ChainRotation(*t).w),
                                                   1e-5f)));
            ExpectNear(t->LossyScale(), ChainScale(*t));
            // The fourth column of the matrix holds the translation, which is the world position.
            ExpectNear(t->Position(), glm::vec3(expected[3]));
        }
    }
}
