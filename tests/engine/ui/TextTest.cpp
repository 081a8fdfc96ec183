// The Text component on a canvas of the headless phone screen (540 x 960, half the reference):
// its glyphs on whole pixels, its inline sprites, what it rebuilds, how it measures itself for
// layouts, shrinking to fit, documents, and a missing font.
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIScene.h"
#include "tests/support/GuidText.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace Engine;
using namespace Engine::UI;

// Runs Text components through frames of a half-scale canvas and checks the meshes, draw lists,
// measured sizes and build counts they leave. AddText makes a text with the coin as its sprite 0,
// a test changes it through its setters, and Step brings the mesh up to date before it is read.
// Meshes and preferred sizes are in canvas units while glyphs, metrics and the draw list are in
// pixels, so expectations pass between them by kScale. Texts on the canvas share one glyph cache,
// which the counts of rasterised glyphs rest on. The document test needs no canvas and reads its
// texts from JSON.
constexpr float kScale = 0.5f; // the headless screen is half the reference resolution
const char* kCoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><circle cx="48" cy="48" r="40" fill="#f5c542"/></svg>)";

class TextTest : public UITest::UIScene {
protected:
    // The default rectangle of 600 x 200 units is 300 x 100 pixels. The text only refers to the
    // coin, which the fixture owns.
    Text& AddText(const std::string& content, glm::vec2 size = {600, 200}, float fontSize = 80) {
        Text& text = Element("Text", {0, 0}, size).GetGameObject().AddComponent<Text>();
        text.SetFontSize(fontSize);
        text.SetSprites({Ref<Sprite>(coin.get())});
        text.SetText(content);
        return text;
    }

    // The font's line at the text's pixel size (80 units at half scale: 40 pixels).
    int LineHeightPixels(int pixels = 40) {
        // The font has to be present here, since a cache without it has no metrics to dereference.
        const FontMetrics& metrics = *ui().Glyphs().Metrics(pixels);
        return metrics.ascent + metrics.descent;
    }

    // Belongs to the fixture rather than to a text, so a test can destroy one text and give the
    // same coin to the next. It is square, so in a line it is as wide as it is tall.
    std::unique_ptr<Sprite> coin = Sprite::FromSvg(kCoinSvg);
};

// The quads of a mesh as rectangles (each AddQuad is four corners: lower-left, upper-left,
// upper-right, lower-right).
std::vector<Rect> Quads(const MeshBuilder& mesh) {
    std::vector<Rect> quads;
    const auto& v = mesh.Vertices();
    // Corners 0 and 2 lie opposite each other, so their difference is the quad's size. A last
    // group of fewer than four vertices would be left out.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) quads.push_back({v[i].position, v[i + 2].position - v[i].position});
    return quads;
}

TEST_F(TextTest, GlyphsLandOnWholePixelsAtOneTexelAPixel) {
    for (const TextAlignment alignment : {TextAlignment::TopLeft, TextAlignment::MiddleCenter, TextAlignment::BottomRight}) {
        // 301 x 121 units is 150.5 x 60.5 pixels: the rectangle's own edges fall between pixels.
        Text& text = AddText("Gear Flow AV", {301, 121}, 47);
        text.SetAlignment(alignment);
        // At half scale this is 5.125 and -1.875 pixels, and the font size of 47 units is 23.5, so
        // neither place nor size is whole before the text rounds them.
        text.GetRectTransform().SetAnchoredPosition({10.25f, -3.75f});
        Step();
        ASSERT_FALSE(text.Mesh().Empty());
        for (const UIVertex& vertex : text.Mesh().Vertices()) {
            // The mesh is in canvas units, so it is brought to pixels before being compared with
            // whole numbers.
            const glm::vec2 pixels = vertex.position * kScale;
            EXPECT_NEAR(pixels.x, std::round(pixels.x), 1e-3f) << "alignment " << int(alignment);
            EXPECT_NEAR(pixels.y, std::round(pixels.y), 1e-3f) << "alignment " << int(alignment);
        }
        // On screen, each quad is exactly as many pixels as its picture in the atlas.
        const CanvasDrawList& list = canvas->DrawList();
        const float atlasSize = static_cast<float>(ui().GetAtlas().Size());
        ASSERT_EQ(list.vertices.size() % 4, 0u);
        for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
            const FrameVertex& lowerLeft = list.vertices[i];
            const FrameVertex& upperRight = list.vertices[i + 2];
            // The uv difference times the atlas size is the picture's width in texels, rounded to
            // remove the error of the division. Equality means that the glyph is drawn neither
            // stretched nor shrunk.
            EXPECT_EQ(upperRight.position.x - lowerLeft.position.x, std::round((upperRight.uv.x - lowerLeft.uv.x) * atlasSize));
            // Both y on screen and v in the atlas grow downwards, so the upper corner is
            // subtracted from the lower one.
            EXPECT_EQ(lowerLeft.position.y - upperRight.position.y, std::round((lowerLeft.uv.y - upperRight.uv.y) * atlasSize));
        }
        // The text goes before the next alignment is tried, so the draw list holds the quads of
        // one text at a time.
        scene.Destroy(text.GetGameObject());
        Step();
    }
}

TEST_F(TextTest, BothSpriteTagsPlaceTheSpriteAsTallAsTheLine) {
    const int line = LineHeightPixels();
    // Asks for the coin at the size the text should use, one line height square. The uv comparison
    // below then fails if the text drew it from a picture of another size.
    const auto region = ui().Sprites().Find(*coin, {line, line}, ui().GetAtlas());
    ASSERT_TRUE(region);
    std::vector<Rect> shapes[2];
    int form = 0;
    for (const char* tagged : {"<sprite index=0>", "<sprite=0>"}) {
        Text& text = AddText(tagged);
        Step();
        const std::vector<Rect> quads = Quads(text.Mesh());
        ASSERT_EQ(quads.size(), 1u) << tagged;
        EXPECT_EQ(quads[0].size, glm::vec2(static_cast<float>(line)) / kScale) << tagged << ": a square coin, the line's height";
        const Rect& box = text.GetRectTransform().GetRect();
        // The tolerance is 2 units, one pixel, which leaves room for the text's rounding to whole
        // pixels.
        EXPECT_NEAR(quads[0].Max().y, box.Max().y, 1.0f / kScale) << "it stands in the first line, at the top";
        // Vertex 1 is the upper-left corner, and since v grows downwards that corner has the
        // smallest uv.
        EXPECT_EQ(text.Mesh().Vertices()[1].uv, region->uvMin) << "drawn from the sprite made at that size";
        EXPECT_FLOAT_EQ(text.PreferredWidth(), static_cast<float>(line) / kScale);
        shapes[form++] = quads;
        scene.Destroy(text.GetGameObject());
    }
    EXPECT_EQ(shapes[0], shapes[1]);
}

TEST_F(TextTest, AnUnknownTagIsShownAsWritten) {
    Text& tagged = AddText("<b>Hi</b>");
    Text& plain = AddText("<b>Hi</b>");
    plain.SetRichText(false);
    Step();
    // The opening tag has 3 characters, "Hi" 2 and the closing tag 4. All 9 have ink, so each
    // makes a quad.
    EXPECT_EQ(Quads(tagged.Mesh()).size(), 9u) << "every character of it";
    EXPECT_FLOAT_EQ(tagged.PreferredWidth(), plain.PreferredWidth());
}

TEST_F(TextTest, ItMeasuresItsWidestLineUnwrappedAndItsHeightAtItsWidth) {
    Text& text = AddText("Gear Flow <sprite=0>", {10000, 200});
    Step();
    const float oneLine = text.PreferredWidth();
    const int pixels = static_cast<int>(std::lround(oneLine * kScale));
    EXPECT_FLOAT_EQ(oneLine, static_cast<float>(pixels) / kScale) << "whole pixels at the screen's scale";
    EXPECT_FLOAT_EQ(text.PreferredHeight(), static_cast<float>(LineHeightPixels()) / kScale);

    text.SetText("Gear Flow");
    // Read without a Step in between: the preferred size follows the new text before the mesh is
    // rebuilt.
    const float withoutSprite = text.PreferredWidth();
    EXPECT_GT(oneLine - withoutSprite, static_cast<float>(LineHeightPixels()) / kScale) << "a space and the sprite more";

    // Wrapped in a narrower rectangle it asks for the same width and for the height of two lines.
    text.SetWordWrap(true);
    // Twenty units are 10 pixels too few for the whole text, so "Flow" moves to a second line.
    // That line adds a line height, not a second ascent and descent.
    text.GetRectTransform().SetSizeDelta({withoutSprite - 20, 200});
    const int lineHeight = ui().Glyphs().Metrics(40)->lineHeight;
    EXPECT_FLOAT_EQ(text.PreferredWidth(), withoutSprite);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), static_cast<float>(LineHeightPixels() + lineHeight) / kScale);
    // Asked through the interface as well, to show that a caller who knows only the layout element
    // gets the same width.
    ILayoutElement& element = text;
    EXPECT_FLOAT_EQ(element.PreferredWidth(), withoutSprite);
}

TEST_F(TextTest, AChangedTextRebuildsOnlyItsOwnMeshFromGlyphsAlreadyMade) {
    Text& first = AddText("Gear Flow");
    Step();
    const std::size_t made = ui().Glyphs().Rasterised();
    EXPECT_GT(made, 0u);

    Text& second = AddText("Gear Flow");
    Step();
    EXPECT_EQ(ui().Glyphs().Rasterised(), made) << "a second text of the same glyphs makes none";
    // Versions and counts are noted here and later compared by difference, so the builds made
    // while setting up do not matter.
    const std::uint64_t firstBuild = first.MeshVersion(), secondBuild = second.MeshVersion();
    // This count is for the whole canvas, so it also catches a rebuild that neither text's own
    // version would show.
    const std::uint64_t canvasBuilds = canvas->DrawList().rebuilds;

    first.SetText("Gear Flow");
    Step();
    EXPECT_EQ(first.MeshVersion(), firstBuild) << "the same text changes nothing";
    EXPECT_EQ(canvas->DrawList().rebuilds, canvasBuilds);

    first.SetText("Gear Flows");
    Step();
    EXPECT_EQ(first.MeshVersion(), firstBuild + 1);
    EXPECT_EQ(second.MeshVersion(), secondBuild);
    EXPECT_EQ(ui().Glyphs().Rasterised(), made + 1) << "only the new 's'";

    first.SetColor({1, 0, 0, 1});
    first.SetFontSize(80); // as it is
    Step();
    EXPECT_EQ(first.MeshVersion(), firstBuild + 2);
    EXPECT_EQ(second.MeshVersion(), secondBuild);
    EXPECT_EQ(ui().Glyphs().Rasterised(), made + 1) << "a colour is in the vertices, not the glyphs";
    EXPECT_EQ(first.Mesh().Vertices()[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(TextTest, AColorTagColoursItsGlyphsUnderTheTextsAlpha) {
    Text& text = AddText("a<color=#00ff00>b</color>c");
    text.SetColor({1, 1, 1, 0.5f});
    Step();
    const auto& v = text.Mesh().Vertices();
    // Three glyphs of four vertices each, as the tags add none, so vertices 0, 4 and 8 begin a, b
    // and c.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 128}));
    // The tag replaces red, green and blue but not alpha: 0.5 of 255 is 127.5, rounded to 128 for
    // all three glyphs.
    EXPECT_EQ(v[4].color, (Color32{0, 255, 0, 128}));
    EXPECT_EQ(v[8].color, (Color32{255, 255, 255, 128}));
}

TEST_F(TextTest, AutoSizeShrinksALabelToItsRectangleAndNoFurtherThanItsMinimum) {
    // The rectangle is 100 pixels wide, too narrow for eleven characters at 40 pixels.
    Text& price = AddText("123,456,789", {200, 100}, 80);
    price.SetAutoSize(true);
    price.SetFontSizeMin(20);
    Step();
    EXPECT_LT(price.ShownFontSize(), 80.0f);
    EXPECT_GE(price.ShownFontSize(), 20.0f);
    const Rect box = price.GetRectTransform().GetRect();
    float right = box.min.x;
    for (const Rect& quad : Quads(price.Mesh())) right = std::max(right, quad.Max().x);
    // Two pixels of slack, as each glyph picture has a clear pixel round its ink and positions are
    // rounded.
    EXPECT_LE(right, box.Max().x + 2.0f / kScale) << "its glyphs stay in the rectangle";

    // Growing starts again from the size that was set, not from the last one shown, so the text
    // returns to 80.
    price.GetRectTransform().SetSizeDelta({2000, 100});
    Step();
    EXPECT_FLOAT_EQ(price.ShownFontSize(), 80.0f) << "with room it shows at its own size";
    // Five pixels are too few even at the minimum, so the text stops at 20 and overflows rather
    // than shrinking further.
    price.GetRectTransform().SetSizeDelta({10, 100});
    Step();
    EXPECT_FLOAT_EQ(price.ShownFontSize(), 20.0f);
}

TEST_F(TextTest, WithoutItsFontATextDrawsNothing) {
    LogCapture log;
    Text& text = AddText("Gear <sprite=0>");
    // The fixture's own cache has the font, so the text is given a separate cache, atlas and
    // sprite cache, and its mesh is updated by hand instead of by Step.
    GlyphCache missing("/nonexistent/DejaVuSans-Bold.ttf");
    Atlas atlas;
    SpriteCache sprites;
    // The update reports a new mesh although nothing is in it. The sprite is missing too, since a
    // line without font metrics has no height to give it.
    EXPECT_TRUE(text.UpdateMesh({kScale, atlas, sprites, missing}));
    EXPECT_TRUE(text.Mesh().Empty());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST(TextDocument, ATemplateSetsEveryFieldAndATextIsNoRayTargetUnlessItSaysSo) {
    IO::Testing::TemporaryDataFolder folder;
    // The documents are handed over as text, but the picture is a real file and has to be on disk
    // before the database resolves the sprite.
    folder.Write("coin.svg", kCoinSvg);
    Serialization::TypeRegistry types;
    RegisterEngineTypes(types);
    Serialization::AssetDatabase database(types);
    database.AddText((folder / "coin.json").string(), R"({"guid": ")" + TestSupport::GuidText(1) +
                                                          R"(", "type": "Sprite", "fields": {"file": "coin.svg"}})");
    // Two texts on one object: the first sets every field except raycastTarget and the second sets
    // only that one, so both the default and a set value can be checked.
    database.AddText((folder / "label.json").string(), R"({"guid": ")" + TestSupport::GuidText(2) + R"(", "type": "Template",
      "name": "Label", "components": [{"type": "Text", "fields": {"text": "Cost <sprite=0>", "fontSize": 48,
        "color": [1, 0.5, 0, 1], "alignment": "MiddleCenter", "wordWrap": true, "richText": false,
        "autoSize": true, "fontSizeMin": 24, "sprites": [")" + TestSupport::GuidText(1) + R"("]}},
        {"type": "Text", "fields": {"raycastTarget": true}}]})");
    // An unknown alignment name and a font size of zero are each refused. Both are reported, so
    // the first error does not end the reading of the component.
    database.AddText((folder / "bad.json").string(), R"({"guid": ")" + TestSupport::GuidText(3) + R"(", "type": "Template",
      "name": "Bad", "components": [{"type": "Text", "fields": {"alignment": "Centre", "fontSize": 0}}]})");
    std::vector<std::string> errors;
    for (const auto& error : database.Resolve()) errors.push_back(error.Line());
    // Both errors come from the bad template. The label finds its sprite by guid and adds none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("alignment"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"MiddleCenter\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("fontSize"), std::string::npos) << errors[1];

    Scene scene;
    // The label can be instantiated although another template in the same database has errors.
    GameObject& label = Serialization::Instantiate(*database.FindTemplate((folder / "label.json").string()), scene);
    const auto texts = label.GetComponents<Text>();
    ASSERT_EQ(texts.size(), 2u);
    const Text& text = *texts[0];
    EXPECT_EQ(text.GetText(), "Cost <sprite=0>");
    EXPECT_EQ(text.FontSize(), 48.0f);
    EXPECT_EQ(text.GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(text.Alignment(), TextAlignment::MiddleCenter);
    EXPECT_TRUE(text.WordWrap());
    EXPECT_FALSE(text.RichText());
    EXPECT_TRUE(text.AutoSize());
    EXPECT_EQ(text.FontSizeMin(), 24.0f);
    ASSERT_EQ(text.Sprites().size(), 1u);
    // An assertion that ends the test, because the next line dereferences the sprite.
    ASSERT_NE(text.Sprites()[0].Get(), nullptr);
    EXPECT_EQ(text.Sprites()[0]->NaturalSize(), glm::vec2(96, 96));
    EXPECT_FALSE(text.RaycastTarget());
    EXPECT_TRUE(texts[1]->RaycastTarget());
}

} // namespace
