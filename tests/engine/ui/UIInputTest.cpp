// Pointers hit what was drawn, topmost first, and presses become clicks only on the same button.
#include "tests/engine/ui/UIScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIInspector.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::UI;

namespace {

using UI::Image;

// Presses and probes the UI at canvas points and checks which graphic is hit and how many clicks
// arrive. CanvasToFrame turns each point into the frame's pixels before it reaches a hit test or a
// pointer report. Tests call Step so that changes to the scene and reported pointers take effect,
// often between a press and its release to change something in the middle. The mask scene stacks
// canvases by sorting order, and the last test checks that a clipping viewport cuts drawing and
// hits along the same edge.
class UIInputTest : public UITest::UIScene {
protected:
    // A button at the centre; over it, on a canvas of its own, a full-screen mask; and a second
    // button lifted above the mask by a canvas of a higher order with its own raycaster.
    void BuildMaskScene() {
        button = &Pressable("Button", {0, 0}, {200, 100}, buttonClicks);
        GameObject& maskRoot = scene.CreateObject("MaskCanvas");
        auto& maskCanvas = maskRoot.AddComponent<Canvas>();
        // Above the canvas that holds the buttons and below the lifted button's 1000. A later test
        // lowers the lifted one to 5 to put it under the mask.
        maskCanvas.SetSortingOrder(10);
        maskRoot.AddComponent<CanvasScaler>();
        maskRoot.AddComponent<GraphicRaycaster>();
        RectTransform& mask = Element("Mask", {0, 0}, {0, 0}, &maskRoot);
        // Anchored to opposite corners with no size of its own, the mask takes the full size of
        // its canvas.
        mask.SetAnchors({0, 0}, {1, 1});
        mask.GetGameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.8f});
        maskObject = &mask.GetGameObject();

        lifted = &Pressable("Lifted", {0, 400}, {200, 100}, liftedClicks);
        auto& own = lifted->GetGameObject().AddComponent<Canvas>();
        // The button sits inside the fixture's canvas, so its order counts against the mask only
        // once it overrides the inherited sorting.
        own.SetOverrideSorting(true);
        own.SetSortingOrder(1000);
        // Hits go through a canvas's own raycaster, so the lifted button needs one as well as the
        // order.
        lifted->GetGameObject().AddComponent<GraphicRaycaster>();
        Step();
    }

    std::string HitName(glm::vec2 canvasPoint) {
        const UIHit hit = ui().HitTest(ui().CanvasToFrame(canvasPoint));
        return hit ? hit.graphic->GetGameObject().Name() : "nothing";
    }

    // Pressable counts clicks into these by reference, so they have to live as long as the buttons
    // do.
    int buttonClicks = 0, liftedClicks = 0;
    Button* button = nullptr;
    Button* lifted = nullptr;
    GameObject* maskObject = nullptr;
};

TEST_F(UIInputTest, TheTopmostThingDrawnIsHitWhetherOrNotItAnswers) {
    BuildMaskScene();
    EXPECT_EQ(HitName(kCentre), "Mask") << "the mask covers the button";
    EXPECT_EQ(HitName(kCentre + glm::vec2(0, 400)), "Lifted") << "lifted above the mask";

    maskObject->SetActive(false);
    Step();
    EXPECT_EQ(HitName(kCentre), "Button");
    // The button is 200 wide and reaches 100 to each side of the centre, so 150 is past its edge.
    EXPECT_EQ(HitName(kCentre + glm::vec2(150, 0)), "nothing") << "beside the button";

    lifted->GetGameObject().GetComponent<Canvas>()->SetSortingOrder(5);
    maskObject->SetActive(true);
    Step();
    EXPECT_EQ(HitName(kCentre + glm::vec2(0, 400)), "Mask") << "a canvas below the mask's order is covered";
}

TEST_F(UIInputTest, AGroupThatDoesNotBlockRaysLetsThemThroughAndACanvasWithoutARaycasterIsNeverHit) {
    BuildMaskScene();
    auto& group = maskObject->AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Step();
    EXPECT_EQ(HitName(kCentre), "Button");

    // Blocking is switched on again first, so that only the missing raycaster can explain the next
    // result.
    group.SetBlocksRaycasts(true);
    Destroy(*maskObject->GetTransform().Parent()->GetGameObject().GetComponent<GraphicRaycaster>());
    Step();
    EXPECT_EQ(HitName(kCentre), "Button") << "the mask's canvas no longer takes pointers";
}

TEST_F(UIInputTest, ATapClicksOnlyAnInteractableButtonWhereItWasPressedAndReleased) {
    int clicks = 0;
    Button& play = Pressable("Play", {0, 0}, {200, 100}, clicks);
    // Both buttons count into the same number, so one check shows that neither of them was
    // clicked.
    Pressable("Other", {0, 300}, {200, 100}, clicks);
    Step();

    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    Tap(kCentre, kCentre + glm::vec2(0, 300));
    EXPECT_EQ(clicks, 1) << "down on one button and up on another clicks neither";
    // Still inside the button, which reaches 100 sideways and 50 up and down from the centre.
    Tap(kCentre, kCentre + glm::vec2(60, 20));
    EXPECT_EQ(clicks, 2) << "released elsewhere on the same button";

    play.SetInteractable(false);
    Step();
    Tap(kCentre);
    EXPECT_EQ(clicks, 2) << "a button that does not take presses";

    play.SetInteractable(true);
    // The group is on the button's own object, and the button itself takes presses again, so only
    // the group can hold back the click.
    auto& group = play.GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2) << "a group above it that does not take presses";
    group.SetInteractable(true);
    Tap(kCentre);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIInputTest, APressEndsWithoutAClickWhenItsButtonGoesAwayOrIsHidden) {
    int clicks = 0;
    Button& play = Pressable("Play", {0, 0}, {200, 100}, clicks);
    Step();
    auto& pointers = scene.System<Pointers>();
    pointers.Report({1, PointerPhase::Down, ui().CanvasToFrame(kCentre)});
    Step();
    // Hidden while the finger is down. The release then comes at the same point, where the button
    // no longer stands.
    play.GetGameObject().SetActive(false);
    pointers.Report({1, PointerPhase::Up, ui().CanvasToFrame(kCentre)});
    Step();
    EXPECT_EQ(clicks, 0);

    // Showing the button again must not bring back the click of the press that ended while it was
    // hidden.
    play.GetGameObject().SetActive(true);
    Step();
    pointers.Report({1, PointerPhase::Down, ui().CanvasToFrame(kCentre)});
    Step();
    Destroy(play.GetGameObject());
    // The button is gone before the finger lifts, so the release must not reach for the object
    // that was pressed.
    Step();
    pointers.Report({1, PointerPhase::Up, ui().CanvasToFrame(kCentre)});
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIInputTest, AListenerMayDestroyItsOwnButtonAndTwoFingersPressTwoButtons) {
    int clicks = 0, otherClicks = 0;
    Button& close = Pressable("Close", {0, 0}, {200, 100}, clicks);
    // Runs in the same click as the counting listener, so the button is destroyed while its own
    // click is being handled.
    connections.push_back(close.AddListener([&] { Destroy(close.GetGameObject()); }));
    Pressable("Other", {0, 300}, {200, 100}, otherClicks);
    Step();

    auto& pointers = scene.System<Pointers>();
    pointers.Report({1, PointerPhase::Down, ui().CanvasToFrame(kCentre)});
    pointers.Report({2, PointerPhase::Down, ui().CanvasToFrame(kCentre + glm::vec2(0, 300))});
    Step();
    // Released in the opposite order to the presses and within one step, so each release has to
    // find its button by pointer id.
    pointers.Report({2, PointerPhase::Up, ui().CanvasToFrame(kCentre + glm::vec2(0, 300))});
    pointers.Report({1, PointerPhase::Up, ui().CanvasToFrame(kCentre)});
    Step();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(scene.FindObject("Close"), nullptr);
}

TEST_F(UIInputTest, ScaledAndMovedElementsAreHitWhereTheyAreDrawn) {
    int clicks = 0;
    Button& play = Pressable("Play", {0, 0}, {200, 100}, clicks);
    play.GetTransform().SetLocalScale({2, 2, 1});
    Step();
    // At scale 2 the button reaches 200 to each side, so 180 is inside. At half scale it reaches
    // only 50, so 80 is outside.
    EXPECT_EQ(HitName(kCentre + glm::vec2(180, 0)), "Play") << "twice as wide on screen";
    play.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Step();
    EXPECT_EQ(HitName(kCentre + glm::vec2(80, 0)), "nothing");
}

} // namespace

namespace {

using UI::Image;

class UIMaskTest : public UITest::UIScene {};

// A 200-unit viewport at the centre over a strip of two 200-unit cards: only the first shows.
TEST_F(UIMaskTest, AMaskShowsAndLetsBeHitOnlyWhatIsInsideIt) {
    RectTransform& viewport = Element("Viewport", {0, 0}, {200, 200});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    int firstClicks = 0, secondClicks = 0;
    Pressable("First", {0, 0}, {200, 200}, firstClicks, &viewport.GetGameObject());
    // Spans 100 to 300 from the centre, so it begins exactly where the viewport ends.
    Button& second = Pressable("Second", {200, 0}, {200, 200}, secondClicks, &viewport.GetGameObject());
    Step();
    EXPECT_EQ(ui().HitTest(ui().CanvasToFrame(kCentre + glm::vec2(150, 0))).graphic.Get(), nullptr)
        << "the second card lies outside the viewport";
    Tap(kCentre + glm::vec2(150, 0));
    EXPECT_EQ(secondClicks, 0);

    // Half of a card across the viewport's edge is cut along the edge.
    second.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    Step();
    float right = -1e9f;
    for (const Engine::FrameVertex& v : canvas->DrawList().vertices) right = std::max(right, v.position.x);
    // The draw list is in pixels of a frame 540 wide, so the centre is at 270.
    EXPECT_FLOAT_EQ(right, 270.0f + 50.0f) << "nothing drawn past the viewport's right edge (100 units = 50 pixels)";
    // The first card lies under this point too, but the second was added after it and is on top.
    Tap(kCentre + glm::vec2(50, 0));
    EXPECT_EQ(secondClicks, 1) << "the part inside is hit";
    const auto elements = VisibleElements(ui());
    const auto found = std::find_if(elements.begin(), elements.end(), [](const VisibleElement& e) { return e.name == "Second"; });
    ASSERT_NE(found, elements.end());
    // Half of the card's 200 units. This rectangle is in canvas units, while the same part
    // measures 50 pixels in the draw list.
    EXPECT_FLOAT_EQ(found->screenRect.size.x, 100.0f) << "listed as much as shows";
}

} // namespace
