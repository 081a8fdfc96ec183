/*
 * Checks the geometry of the transform hierarchy through objects made in a Scene: how local and
 * world placement convert, which parent changes are refused, and how Euler angles map to
 * quaternions.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

using namespace Engine;

namespace {
// Rotations go through floating-point arithmetic, so components are compared with an absolute
// tolerance of 1e-4 instead of exactly.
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
    // SetParent keeps the world placement and recomputes the local one, while an object created
    // under a parent starts at the parent's own position.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {10, 0, 5});
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    // +z in the world is -x in a parent turned 90 degrees about y, halved by its scale.
    ExpectNear(kept.LocalPosition(), {-2.5f, 0, 0});

    Transform& placed = scene.CreateObject("Placed", &parent).GetTransform();
    ExpectNear(placed.Position(), {10, 0, 0});
    // One unit along the parent's z is doubled by its scale and turned onto world x, so 10 becomes
    // 12.
    placed.SetLocalPosition({0, 0, 1});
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
    // Accepting this would close a loop in which A and B are each other's parent.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, EulerAnglesRoundTripInZxyOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 270, 15}};
    for (const glm::vec3& e : cases) ExpectNear(QuatToEuler(EulerToQuat(e)), e);
    // Roll is applied first, then pitch, then yaw.
    const glm::quat q = EulerToQuat({90, 90, 0});
    // Pitch takes +z to -y, and the yaw about y leaves it there; with yaw first the result would
    // be {1, 0, 0}.
    ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
}
