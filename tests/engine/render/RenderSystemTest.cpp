/*
 * Draws small scenes through the render system and reads single pixels back to check what ends up
 * on top. Draw, from the shared fixture, ticks one frame and returns the 90 x 160 picture, so
 * scene changes have to be made before it is called. The later tests cover what surrounds the
 * cameras' drawing: overlays, saved pictures, and running with no target, when renderers aren't
 * asked for anything.
 */
#include "engine/core/Layers.h"
#include "engine/render/FrameOverlay.h"
#include "engine/render/RenderQueue.h"
#include "tests/engine/render/OffscreenScene.h"
#include "tests/support/TemporaryDataFolder.h"

#include "tests/support/LayerTableGuard.h"

#include <gtest/gtest.h>

using namespace Engine;
using RenderTest::Near;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

class RenderSystemTest : public RenderTest::OffscreenScene {};

// The near box is 1 unit at depth 5, the far one 4 units at depth 10, both on the view axis.
TEST_F(RenderSystemTest, TheNearerBoxHidesTheFartherOneWhicheverIsAddedFirst) {
    // Running both orders shows that depth decides and not the order of adding.
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near added first" : "far added first");
        std::vector<MeshRenderer*> boxes;
        if (nearFirst) boxes.push_back(&Place(PrimitiveType::Box, kRed, {0, 0, 5}));
        boxes.push_back(&Place(PrimitiveType::Box, kGreen, {0, 0, 10}, glm::vec3(4.0f)));
        if (!nearFirst) boxes.push_back(&Place(PrimitiveType::Box, kRed, {0, 0, 5}));

        const Image picture = Draw();
        EXPECT_TRUE(Near(picture.At(45, 80), kRed));
        // At 60 degrees over 160 rows, one unit at depth 1 spans about 139 pixels. The near box's
        // front, at depth 4.5, covers about 15 rows either side of row 80, and the far one's, at
        // depth 8, about 35. Row 55 is 25 away, so it falls between the two.
        EXPECT_TRUE(Near(picture.At(45, 55), kGreen)); // above the near box, inside the far one
        EXPECT_TRUE(Near(picture.At(45, 5), kBackground));
        for (MeshRenderer* box : boxes) scene.Destroy(box->GetGameObject());
    }
}

TEST_F(RenderSystemTest, AHigherSortingOrderDrawsOverNearerThings) {
    Place(PrimitiveType::Box, kRed, {0, 0, 5});
    // The red box keeps the default order, so order 1 puts green on top although it lies farther
    // away.
    Place(PrimitiveType::Box, kGreen, {0, 0, 10}, glm::vec3(4.0f)).SetSortingOrder(1);
    EXPECT_TRUE(Near(Draw().At(45, 80), kGreen));
}

TEST_F(RenderSystemTest, BackFacesAreDroppedUnlessTheShaderIsTwoSided) {
    // The camera sits inside a big box: it sees only the insides of its faces.
    Material& lit = MakeMaterial(ShaderNames::kStandard, {1, 1, 0, 1});
    MeshRenderer& room = Place(PrimitiveType::Box, lit, {0, 0, 0}, glm::vec3(10.0f));
    EXPECT_TRUE(Near(Draw().At(45, 80), kBackground));
    // The box is the same; only the shader changes, and the unlit one draws the inner faces too.
    room.SetSharedMaterial(&MakeMaterial(ShaderNames::kUnlit, {1, 1, 0, 1}));
    EXPECT_TRUE(Near(Draw().At(45, 80), {255, 255, 0, 255}));
}

TEST_F(RenderSystemTest, TrianglesReachingBehindTheCameraAreCutAtTheNearPlane) {
    // A wall on the left running from 5 units behind the camera to 5 in front of it.
    MeshRenderer& wall = Place(PrimitiveType::Quad, kRed, {-1, 0, 0}, {10, 4, 1});
    // The turn lays the 10-unit width along z at x = -1. The wall's far end, at depth 5, shows
    // about 28 pixels left of the centre, near column 17, so column 2 is on the wall and column 44
    // is past it. Corners behind the camera would project mirrored to the right if they weren't
    // cut, which the check at column 85 would catch.
    wall.GetTransform().SetEulerAngles({0, 90, 0});
    const Image picture = Draw();
    EXPECT_TRUE(Near(picture.At(2, 80), kRed));
    EXPECT_TRUE(Near(picture.At(44, 80), kBackground));
    EXPECT_TRUE(Near(picture.At(85, 80), kBackground));
}

struct LookCase {
    const char* name;
    const char* shader;
    Color color;
    bool emission;
    Color32 expected;
};

TEST_F(RenderSystemTest, ShaderRoutinesReadTheirPropertiesKeywordsAndBlend) {
    // The last two results follow from the background (20, 30, 40). Additive adds half of 255 to
    // each channel: 127.5 + 20 rounds to 148. Alpha mixes half and half: red is 127.5 + 10, about
    // 138, and green and blue drop to 15 and 20.
    const LookCase cases[] = {
        {"emission on", ShaderNames::kStandard, Color::Black(), true, {0, 255, 0, 255}},
        {"emission off", ShaderNames::kStandard, Color::Black(), false, {0, 0, 0, 255}},
        {"additive", ShaderNames::kAdditive, {0.5f, 0.5f, 0.5f, 1}, false, {148, 158, 168, 255}},
        {"alpha", ShaderNames::kUnlit, {1, 0, 0, 0.5f}, false, {138, 15, 20, 255}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        Material& m = MakeMaterial(c.shader, c.color);
        // The emission colour is set in every case, so the black result of "emission off" shows
        // that the keyword, and not the colour, switches the glow.
        m.SetColor(Shader::PropertyToID("_EmissionColor"), {0, 1, 0, 1});
        if (c.emission) m.EnableKeyword("_EMISSION");
        // One quad facing the camera, so each look is laid over the background once.
        MeshRenderer& quad = Place(PrimitiveType::Quad, m, {0, 0, 5});
        EXPECT_TRUE(Near(Draw().At(45, 80), c.expected));
        scene.Destroy(quad.GetGameObject());
    }
}

TEST_F(RenderSystemTest, AnOverlayCameraDrawsItsLayerOverTheMainView) {
    TestSupport::LayerTableGuard layers;
    const int onTop = 8;
    ASSERT_TRUE(Layers::SetLayerName(onTop, "CoinOnTop"));
    ASSERT_EQ(Layers::NameToLayer("CoinOnTop"), onTop);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);

    // Without this mask the main camera would draw the green box as well, and the checks after the
    // overlay is switched off would find it.
    camera->SetCullingMask(Layers::kEverything & ~Layers::Mask(onTop));
    Camera& overlay = scene.CreateObject("Overlay").AddComponent<Camera>();
    overlay.SetDepth(1);
    // Keeping the colours leaves the main view visible underneath, while clearing the depth lets
    // the green box at 10 cover the red one at 5.
    overlay.SetClearFlags(CameraClearFlags::DepthOnly);
    overlay.SetCullingMask(Layers::Mask(onTop));

    Place(PrimitiveType::Box, kRed, {0, 0, 5});
    Place(PrimitiveType::Box, kGreen, {0, 0, 10}, glm::vec3(4.0f)).GetGameObject().SetLayer(onTop);
    Image picture = Draw();
    EXPECT_TRUE(Near(picture.At(45, 80), kGreen));
    EXPECT_TRUE(Near(picture.At(45, 55), kGreen));

    overlay.SetEnabled(false);
    picture = Draw();
    EXPECT_TRUE(Near(picture.At(45, 80), kRed));
    // Neither camera draws the layer now, so the spot that was green falls back to the background.
    EXPECT_TRUE(Near(picture.At(45, 55), kBackground));
}

// Paints the top-left quarter of every picture in one colour, over whatever the cameras drew.
class QuarterOverlay final : public FrameOverlay {
public:
    void DrawOverlay(FrameStorage& storage) override {
        // Vertices are in pixels from the top-left corner, so in the 90 x 160 picture the quad
        // reaches to (45, 80).
        const glm::vec2 half = glm::vec2(storage.Current().size) * 0.5f;
        FrameBatch& batch = storage.AddBatch(storage.AddPass(), -1, BlendMode::Alpha);
        batch.vertices = {{{0, 0}, kGreen, {}}, {{half.x, 0}, kGreen, {}}, {{half.x, half.y}, kGreen, {}}, {{0, half.y}, kGreen, {}}};
        // Two triangles share the diagonal from corner 0 to corner 2.
        batch.indices = {0, 1, 2, 0, 2, 3};
    }
};

TEST_F(RenderSystemTest, OverlaysDrawOverTheCamerasUntilTheyAreRemoved) {
    // At this size the camera is inside the box; it still fills the view because the unlit shader
    // draws both sides.
    Place(PrimitiveType::Box, kRed, {0, 0, 5}, glm::vec3(20.0f));
    QuarterOverlay overlay;
    renderer().AddOverlay(overlay);
    Image picture = Draw();
    EXPECT_TRUE(Near(picture.At(10, 10), kGreen));
    EXPECT_TRUE(Near(picture.At(80, 150), kRed));
    // The overlay is a local that ends with the test body, before the fixture's scene does, so it
    // has to be removed while it still exists.
    renderer().RemoveOverlay(overlay);
    picture = Draw();
    EXPECT_TRUE(Near(picture.At(10, 10), kRed));
}

TEST_F(RenderSystemTest, TheOffscreenPictureAndAHeadlessScreenshotAreWrittenAsPng) {
    Place(PrimitiveType::Box, kRed, {0, 0, 5});
    // The target needs a finished frame before its picture is saved.
    Draw();
    Engine::IO::Testing::TemporaryDataFolder folder;
    std::string error;
    ASSERT_TRUE(target->SavePng(folder / "frame.png", error)) << error;
    auto saved = Image::LoadPng(folder / "frame.png", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->Width(), 90);
    EXPECT_EQ(saved->Height(), 160);
    EXPECT_TRUE(Near(saved->At(45, 80), kRed));
    EXPECT_TRUE(Near(saved->At(45, 5), kBackground));

    // With no backend the screenshot is drawn on demand, in the phone frame.
    renderer().SetTarget(nullptr);
    ASSERT_TRUE(renderer().SaveScreenshot(folder / "shot.png", error)) << error;
    saved = Image::LoadPng(folder / "shot.png", error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->Width(), Camera::kDefaultPixelSize.x);
    EXPECT_EQ(saved->Height(), Camera::kDefaultPixelSize.y);
    EXPECT_TRUE(Near(saved->At(270, 480), kRed));
    EXPECT_TRUE(Near(saved->At(270, 20), kBackground));

    // A plain file stands where the path needs a folder, so the screenshot can't be written there.
    folder.Write("file", "");
    // Cleared so that a non-empty text afterwards has to come from the failing call.
    error.clear();
    EXPECT_FALSE(renderer().SaveScreenshot(folder / "file" / "shot.png", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image::LoadPng(folder / "missing.png", error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

// Counts the times it is asked to draw.
class CountingRenderer final : public Renderer {
public:
    void Submit(RenderQueue&) const override { ++submits; }
    // Mutable because Submit is const, yet has to count.
    mutable int submits = 0;
};

TEST_F(RenderSystemTest, WithNoBackendNothingIsDrawnOrAskedFor) {
    auto& counted = scene.CreateObject("Counted").AddComponent<CountingRenderer>();
    auto& disabled = scene.CreateObject("Disabled").AddComponent<CountingRenderer>();
    disabled.SetEnabled(false);
    auto& hidden = scene.CreateObject("Hidden").AddComponent<CountingRenderer>();
    // Hidden differs from disabled: here the whole object is inactive while its renderer stays
    // enabled.
    hidden.GetGameObject().SetActive(false);

    renderer().SetTarget(nullptr);
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(counted.submits, 0);
    // Ticks without a target don't count as drawn frames, so the total further down is 2 and not
    // 5.
    EXPECT_EQ(renderer().FramesDrawn(), 0);

    renderer().SetTarget(target.get());
    // Added next to the fixture's own camera, so each frame asks the counted renderer twice.
    scene.CreateObject("Second Camera").AddComponent<Camera>();
    for (int i = 0; i < 2; ++i) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(counted.submits, 4); // two frames, two cameras
    EXPECT_EQ(disabled.submits, 0);
    EXPECT_EQ(hidden.submits, 0);
    EXPECT_EQ(renderer().FramesDrawn(), 2);
}

} // namespace
