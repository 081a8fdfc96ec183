// The interface's pass: what an unchanged screen costs, what one change rebuilds, the one-shot
// hook before the canvases draw, and the canvases' drawing order.
#include "tests/engine/ui/UIScene.h"

#include "engine/render/FrameOverlay.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using UI::Image;

// Checks what the interface pass does in a frame by comparing counters and draw lists before and
// after a Step. A graphic's mesh version counts builds of its own mesh, while the canvas's rebuild
// count covers the triangles gathered from its graphics, so a change can raise the second without
// the first. Tests take a first Step to settle the layout before reading a baseline. The drawing
// order is read both from the system's list and from the vertices of a drawn frame.
class UIPassTest : public UITest::UIScene {};

TEST_F(UIPassTest, AnUnchangedScreenBuildsNothingAndOneChangeRebuildsOneMesh) {
    Image& first = Picture("First", {0, 0}, {100, 100});
    Image& second = Picture("Second", {0, 200}, {100, 100});
    Step();
    const CanvasDrawList& list = canvas->DrawList();
    // The list is held by reference and shows later values, so the baseline counts have to be
    // copied out here.
    const std::uint64_t rebuilds = list.rebuilds;
    const std::uint64_t firstMesh = first.MeshVersion(), secondMesh = second.MeshVersion();
    Step();
    Step();
    EXPECT_EQ(list.rebuilds, rebuilds) << "nothing changed: the canvas's triangles stay";
    EXPECT_EQ(first.MeshVersion(), firstMesh);

    first.SetColor(first.GetColor()); // equal: changes nothing
    first.GetRectTransform().SetSizeDelta({100, 100});
    Step();
    EXPECT_EQ(list.rebuilds, rebuilds);
    EXPECT_EQ(first.MeshVersion(), firstMesh);

    first.SetColor({1, 0, 0, 1});
    Step();
    EXPECT_EQ(first.MeshVersion(), firstMesh + 1);
    EXPECT_EQ(second.MeshVersion(), secondMesh) << "only the changed graphic builds its mesh";
    EXPECT_EQ(list.rebuilds, rebuilds + 1);

    second.GetTransform().SetLocalScale({1.1f, 1.1f, 1});
    Step();
    EXPECT_EQ(second.MeshVersion(), secondMesh) << "a scale moves the mesh without building it";
    // This counts from the first baseline: one rebuild for the colour and one for the scale. The
    // canvas's triangles hold placed positions, so they must be gathered again even though the
    // mesh is kept.
    EXPECT_EQ(list.rebuilds, rebuilds + 2);
}

TEST_F(UIPassTest, TheOneShotHookRunsOnceBeforeDrawingWithTheCanvasLaidOut) {
    float widthSeen = -1;
    int runs = 0;
    Connection hook = ui().OnceBeforeCanvasesDraw([&] {
        ++runs;
        widthSeen = RectOf(canvas->GetGameObject()).GetRect().size.x;
    });
    // Adding 100 to the shared counter makes an unwanted run of the cancelled hook stand out from
    // a repeated run of the first.
    Connection cancelled = ui().OnceBeforeCanvasesDraw([&] { runs += 100; });
    cancelled.Disconnect();
    EXPECT_EQ(runs, 0);
    Step();
    Step();
    // The second Step is what shows the hook is dropped after running; one that stayed registered
    // would give 2.
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(widthSeen, 1080.0f) << "540 pixels at half a pixel a unit";
}

// Records the order of the canvases' quads in the frame the interface draws.
TEST_F(UIPassTest, CanvasesDrawInSortingOrderAndALiftedCanvasDrawsOverItsParentsSiblings) {
    Image& back = Picture("Back", {0, 0}, {100, 100});
    back.SetColor({1, 0, 0, 1});
    GameObject& popupRoot = scene.CreateObject("PopupCanvas");
    popupRoot.AddComponent<Canvas>().SetSortingOrder(5);
    popupRoot.AddComponent<CanvasScaler>();
    Picture("Popup", {0, 0}, {100, 100}, &popupRoot).SetColor({0, 1, 0, 1});
    Image& lifted = Picture("Lifted", {0, 0}, {50, 50});
    lifted.SetColor({0, 0, 1, 1});
    // A canvas of its own on a child of the main canvas: with the override on, its order 9 is
    // compared with the popup's 5, rather than the picture being drawn along with its parent.
    auto& own = lifted.GetGameObject().AddComponent<Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(9);
    Step();

    const std::vector<Canvas*>& order = ui().DrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], canvas);
    EXPECT_EQ(order[1]->GetGameObject().Name(), "PopupCanvas");
    EXPECT_EQ(order[2], &own);

    Engine::FrameStorage storage;
    // The frame is a reference into the storage, so the passes added by DrawOverlay show up in it,
    // and the storage has to stay alive while it is read.
    const Engine::Frame& frame = storage.Begin({540, 960});
    ui().DrawOverlay(storage);
    ASSERT_EQ(frame.passes.size(), 1u);
    const auto& vertices = frame.passes[0].batches.at(0).vertices;
    ASSERT_EQ(vertices.size(), 12u) << "three quads in one batch";
    // Vertices 0, 4 and 8 each open a quad, so red, green, blue here is the drawing order: main
    // canvas, popup, lifted.
    EXPECT_EQ(vertices[0].color.r, 255);
    EXPECT_EQ(vertices[4].color.g, 255);
    EXPECT_EQ(vertices[8].color.b, 255);
    // The red quad: 100 units square at the centre is 50 pixels at (245..295, 455..505).
    EXPECT_EQ(vertices[0].position, glm::vec2(245, 505));
}

TEST_F(UIPassTest, AGroupsAlphaFadesEverythingUnderItWithoutRebuildingMeshes) {
    Image& image = Picture("Image", {0, 0}, {100, 100});
    auto& group = image.GetGameObject().AddComponent<CanvasGroup>();
    Step();
    const std::uint64_t mesh = image.MeshVersion();
    // The group's alpha is applied to the canvas's vertices and not to the image's mesh, which is
    // why the mesh version holds. Half of 255 is 127.5, stored as 128.
    group.SetAlpha(0.5f);
    Step();
    EXPECT_EQ(image.MeshVersion(), mesh);
    ASSERT_FALSE(canvas->DrawList().vertices.empty());
    EXPECT_EQ(canvas->DrawList().vertices[0].color.a, 128);
    group.SetAlpha(0.0f);
    Step();
    EXPECT_TRUE(canvas->DrawList().vertices.empty()) << "a group at alpha 0 draws nothing";
}

} // namespace
