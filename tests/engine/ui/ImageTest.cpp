// Images over their rectangles: plain, sliced and filled meshes, SVG sprites made at their size
// on screen and kept in the atlas, and drawn on the offscreen backend.
#include "tests/engine/ui/UIScene.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Sprite.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using UI::Image;

// A 40 x 40 square in one colour with a 10 unit border drawn in another.
constexpr const char* kFramedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
    R"(<rect width="40" height="40" fill="#ff0000"/><rect x="10" y="10" width="20" height="20" fill="#0000ff"/></svg>)";

// SetSprite is given a raw pointer, so the fixture owns the sprite and keeps it alive for the
// whole test body. Its four border widths of 10 match the red frame in the SVG.
class ImageTest : public UITest::UIScene {
protected:
    std::unique_ptr<Sprite> square = Sprite::FromSvg(kFramedSquare, {10, 10, 10, 10});

    // The distinct x and y edges of the image's quads, in its own space.
    static std::pair<std::vector<float>, std::vector<float>> Edges(const Image& image) {
        std::vector<float> xs, ys;
        for (const UIVertex& v : image.Mesh().Vertices()) {
            // Values count as the same edge only when they are exactly equal as floats, so
            // neighbouring quads have to share their edge to the last bit to be listed once.
            if (std::find(xs.begin(), xs.end(), v.position.x) == xs.end()) xs.push_back(v.position.x);
            if (std::find(ys.begin(), ys.end(), v.position.y) == ys.end()) ys.push_back(v.position.y);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        return {xs, ys};
    }
};

TEST_F(ImageTest, ASlicedSpriteKeepsItsBorderAndShrinksItWhenTheRectangleIsSmaller) {
    ASSERT_TRUE(square);
    Image& panel = Picture("Panel", {0, 0}, {200, 100});
    panel.SetSprite(square.get());
    panel.SetType(ImageType::Sliced);
    Step();
    // Three columns by three rows, with four vertices to a quad: 9 * 4 = 36.
    EXPECT_EQ(panel.Mesh().Vertices().size(), 36u) << "nine quads";
    auto [xs, ys] = Edges(panel);
    // The panel is 200 wide about its centre, and its 10 unit borders stay unstretched: -100 + 10
    // = -90 and 100 - 10 = 90.
    EXPECT_EQ(xs, (std::vector<float>{-100, -90, 90, 100}));
    EXPECT_EQ(ys, (std::vector<float>{-50, -40, 40, 50}));

    // Two borders of 10 need 20 units but only 10 are there, so each shrinks to 5. The inner edges
    // then meet at 0, which leaves three distinct x values instead of four.
    panel.GetRectTransform().SetSizeDelta({10, 100});
    Step();
    std::tie(xs, ys) = Edges(panel);
    EXPECT_EQ(xs, (std::vector<float>{-5, 0, 5})) << "a rectangle narrower than both borders halves each";
}

TEST_F(ImageTest, AFilledImageShowsItsFractionAndFollowsItsMaterial) {
    Image& bar = Picture("Bar", {0, 0}, {200, 20});
    bar.SetType(ImageType::Filled);
    // A quarter of 200 is 50, so the fill runs from -100 to -50, and from 50 to 100 once it starts
    // at the other end.
    bar.SetFillAmount(0.25f);
    Step();
    auto [xs, ys] = Edges(bar);
    EXPECT_EQ(xs, (std::vector<float>{-100, -50}));

    bar.SetFillFromEnd(true);
    Step();
    std::tie(xs, ys) = Edges(bar);
    EXPECT_EQ(xs, (std::vector<float>{50, 100}));

    // A material of the fill shader drives the fraction; a write to it redraws the bar.
    auto material = Material::Create(ShaderNames::kUIFill);
    bar.SetFillFromEnd(false);
    bar.SetMaterial(material.get());
    // The material's 0.5 wins over the bar's own 0.25: -100 + 0.5 * 200 = 0.
    material->SetFloat(Shader::PropertyToID("_FillAmount"), 0.5f);
    Step();
    std::tie(xs, ys) = Edges(bar);
    EXPECT_EQ(xs, (std::vector<float>{-100, 0}));
    // Nothing is called on the bar here, so the next frame has to notice the material's change by
    // itself. A fraction of 0 leaves no quad at all.
    material->SetFloat(Shader::PropertyToID("_FillAmount"), 0.0f);
    Step();
    EXPECT_TRUE(bar.Mesh().Empty());
    // The material dies with this test body while the bar lives on in the fixture's scene, so the
    // bar must let go of it first.
    bar.SetMaterial(nullptr);
}

TEST_F(ImageTest, SpritesAreMadeAtTheirSizeOnScreenOnceAndAgainAfterTheAtlasStartsOver) {
    Image& icon = Picture("Icon", {0, 0}, {80, 80});
    icon.SetSprite(square.get());
    Step();
    SpriteCache& sprites = ui().Sprites();
    EXPECT_EQ(sprites.Rasterised(), 1u);
    // A frame in which nothing changed must not add to the count, which only the check after the
    // twin reads.
    Step();
    Picture("Twin", {0, 300}, {80, 80}).SetSprite(square.get());
    Step();
    EXPECT_EQ(sprites.Rasterised(), 1u) << "the same sprite at the same size is made once";

    // Only the icon grows; the twin still shows the 80 x 80 picture, so two sizes are in use from
    // here on.
    icon.GetRectTransform().SetSizeDelta({160, 160});
    Step();
    EXPECT_EQ(sprites.Rasterised(), 2u) << "a new size on screen is a new picture";

    // The count runs on over the restart: 2 made before it and 2 after it give 4.
    ui().GetAtlas().StartOver();
    Step();
    EXPECT_EQ(sprites.Rasterised(), 4u) << "both sizes made again into the new atlas";
}

TEST_F(ImageTest, AnImageIsDrawnOverTheWorldOnTheOffscreenBackend) {
    std::string error;
    auto target = OffscreenTarget::Create({540, 960}, error);
    ASSERT_TRUE(target) << error;
    scene.System<RenderSystem>().SetTarget(target.get());
    Image& icon = Picture("Icon", {0, 0}, {400, 400}); // 200 pixels across the centre
    icon.SetSprite(square.get());
    Step();
    const Engine::Image picture = target->ReadPixels();
    // The icon covers x from 170 to 370. Its 40 units are stretched over 200 pixels, so the 10
    // unit border is 50 pixels wide, and x = 180 lies in the red while the centre is blue.
    const Color32 middle = picture.At(270, 480), edge = picture.At(270 - 90, 480);
    EXPECT_GT(middle.b, 200);
    EXPECT_LT(middle.r, 40);
    EXPECT_GT(edge.r, 200) << "the border colour near the edge";
    EXPECT_EQ(picture.At(10, 10), (Color32{0, 0, 0, 255})) << "nothing drawn outside it";
    // The target is a local of this test, so the render system must not keep its pointer after the
    // test returns.
    scene.System<RenderSystem>().SetTarget(nullptr);
}

} // namespace
