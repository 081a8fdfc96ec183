// Rectangles from anchors, pivot, anchored position and size delta, and when they are worked out
// again.
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

// One setup of a child and the rectangle expected from it. The size is the parent's size times the
// span of the anchors, plus the size delta; the rectangle's corner is minus the pivot times that
// size. The local point is where the pivot falls between the anchors, plus the anchored position.
// For the strip at the bottom, the size is 200 * 1 + 0 by 100 * 0 + 30, the corner is (-0.5 * 200,
// 0), and the point's height is -50 + 8 = -42.
struct RectCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect rect;            // in its own space
    glm::vec2 localPoint; // its pivot point in the parent's space (the object's local position)
};

// The parent is 200 x 100 with its pivot at its centre: its own rectangle runs from (-100, -50).
const RectCase kCases[] = {
    {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {{-20, -10}, {40, 20}}, {0, 0}},
    {"moved by its anchored position", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {{-20, -10}, {40, 20}}, {10, -5}},
    {"pivot at its lower-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}, {{0, 0}, {40, 20}}, {0, 0}},
    {"anchored to the parent's top-right corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {{-40, -20}, {40, 20}}, {100, 50}},
    {"stretched over the whole parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{-100, -50}, {200, 100}}, {0, 0}},
    {"stretched, inset by a negative size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {{-90, -45}, {180, 90}}, {0, 0}},
    {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {{-100, 0}, {200, 30}}, {0, -42}},
    {"a panel one parent width to the left", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-200, 0}, {0, 0}, {{-100, -50}, {200, 100}}, {-200, 0}},
};

class RectTransformTest : public ::testing::Test {
protected:
    // The child is created under the parent's transform, so its anchors refer to the parent's 200
    // x 100. The scene owns both objects, and the pointers stay valid as long as it does.
    RectTransformTest() {
        parent = &scene.CreateObject("Parent").AddComponent<RectTransform>();
        parent->SetSizeDelta({200, 100});
        child = &scene.CreateObject("Child", &parent->GetTransform()).AddComponent<RectTransform>();
    }
    Scene scene;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, RectanglesFollowAnchorsPivotPositionAndSize) {
    // The same child serves all the cases. That works because each case sets all five inputs, so
    // nothing is left over from the one before.
    for (const RectCase& c : kCases) {
        SCOPED_TRACE(c.what);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.position);
        child->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(child->GetRect().min, c.rect.min);
        EXPECT_EQ(child->GetRect().size, c.rect.size);
        EXPECT_EQ(glm::vec2(child->GetTransform().LocalPosition()), c.localPoint);
    }
}

TEST_F(RectTransformTest, AnEqualValueChangesNothingAndARealChangeReachesTheChildren) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    // Taken after the setup, so that only the calls below can change it.
    const std::uint64_t before = child->Generation();
    child->SetSizeDelta({0, 0});
    child->SetAnchoredPosition(child->AnchoredPosition());
    EXPECT_EQ(child->Generation(), before) << "setting what is already there works nothing out again";

    parent->SetSizeDelta({300, 100});
    // No frame runs in between: asking the child is enough to see the parent's change. With a size
    // delta of 0 it is exactly as wide as the parent, 300.
    EXPECT_NE(child->Generation(), before) << "a stretched child follows its parent's new size";
    EXPECT_EQ(child->GetRect().size, glm::vec2(300, 100));
}

TEST_F(RectTransformTest, SetSizeKeepsTheAnchorsAndMovingUnderAnotherParentFollowsIt) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSize({50, 40});
    EXPECT_EQ(child->GetRect().size, glm::vec2(50, 40));
    // The anchors span the whole parent, so the size is reached through the delta alone: 50 - 200
    // = -150 and 40 - 100 = -60.
    EXPECT_EQ(child->SizeDelta(), glm::vec2(-150, -60));

    auto& other = scene.CreateObject("Other").AddComponent<RectTransform>();
    other.SetSizeDelta({20, 20});
    child->GetTransform().SetParent(&other.GetTransform(), false);
    // 20 - 150 = -130 and 20 - 60 = -40: the size is not clamped at zero when the inset is larger
    // than the parent.
    EXPECT_EQ(child->GetRect().size, glm::vec2(-130, -40)) << "the same anchors and delta over the new parent";
}

} // namespace
