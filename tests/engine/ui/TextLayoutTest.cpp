// Text set in lines with the game's font: widths, kerning, breaks, alignment and shrinking, and
// the glyph pictures those lines are drawn with.
#include "engine/core/Log.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

// Lays out short texts with a real glyph cache and compares the results mostly with sums of that
// cache's own advances, kernings and metrics, so few expectations depend on fixed font numbers.
// The fixture parses a text into items and hands them to a TextLayout, whose entries point back
// into those items by index. Parsing another text replaces the items, so a layout's characters
// have to be read before the next one is laid out. Later tests ask the cache for glyph pictures in
// an atlas, and the last one runs with a font path that does not exist.
constexpr int kPixels = 40;

class TextLayoutTest : public ::testing::Test {
protected:
    // Overwrites the fixture's items on each call. Item indices of an earlier layout then refer to
    // the wrong text, although its positions and sizes can still be compared.
    TextLayout Lay(std::string_view text, float wrapWidth = TextLayout::kNoWrap, int pixels = kPixels) {
        items = ReadTextItems(text, true, sprites.size());
        return TextLayout(items, sprites, pixels, wrapWidth, glyphs);
    }
    // Goes through Lay, so measuring a text also replaces the fixture's items.
    int Width(std::string_view text) { return Lay(text).Size().x; }

    // Each line's glyphs as text, without the blanks it ends with.
    std::vector<std::string> LinesOf(const TextLayout& layout) const {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::string text;
            // A line is a run of placed entries, and each entry's item index leads to the parsed
            // item that holds the character. Entries that are not glyphs are skipped, and the cast
            // to char is enough because these texts use only ASCII glyphs.
            for (std::size_t i = line.first; i < line.first + line.count; ++i)
                if (const TextItem& item = items[layout.Items()[i].item]; item.kind == TextItemKind::Glyph)
                    text += static_cast<char>(item.codepoint);
            // On an empty or all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0,
            // so the result is an empty string. The second line of "Gear\n" depends on this.
            lines.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
        return lines;
    }

    // Google Test builds a new fixture for each test, so the count of rasterised glyphs never
    // carries over from another test.
    GlyphCache glyphs;
    std::vector<glm::vec2> sprites{{96, 48}}; // twice as wide as it is tall
    std::vector<TextItem> items;
};

TEST_F(TextLayoutTest, WidthsAreTheAdvancesAndKerningOfTheLine) {
    ASSERT_LT(glyphs.Kerning(kPixels, 'A', 'V'), 0) << "the font kerns AV, or this test shows nothing";
    for (const std::string text : {"AV", "To", "Gear Flow", "WAVE 12"}) {
        int expected = 0;
        // Kerning belongs to a pair, so the first glyph adds only its advance: "AV" comes to the
        // advance of A, the advance of V and the kerning of A with V.
        for (std::size_t i = 0; i < text.size(); ++i)
            expected += glyphs.Advance(kPixels, text[i]) + (i > 0 ? glyphs.Kerning(kPixels, text[i - 1], text[i]) : 0);
        const TextLayout layout = Lay(text);
        EXPECT_EQ(layout.Size().x, expected) << text;
        EXPECT_EQ(layout.Lines().size(), 1u);
    }
    const FontMetrics& metrics = *glyphs.Metrics(kPixels);
    EXPECT_EQ(Lay("Gear").Size().y, metrics.ascent + metrics.descent);
    // The first line takes ascent plus descent, and each further line adds one line height, so
    // three lines add two.
    EXPECT_EQ(Lay("Gear\nFlow\nWave").Size().y, metrics.ascent + metrics.descent + 2 * metrics.lineHeight);
    EXPECT_EQ(Lay("").Size(), glm::ivec2(0)) << "an empty text has no line";
}

TEST_F(TextLayoutTest, AZeroWidthSpaceTakesNoRoomAndKeepsTheKerningAroundIt) {
    const TextLayout plain = Lay("Gear Flow");
    const std::vector<TextLayout::Placed> plainItems = plain.Items();
    // Laid out last, because the loop below looks up kinds in items, which must hold the split
    // text by then.
    const TextLayout split = Lay("G\u200Bear Flow");
    EXPECT_EQ(split.Size(), plain.Size());
    // The zero-width space has an entry of its own that is not a glyph. Leaving it out lets the
    // remaining positions be compared one to one with the plain text's.
    std::vector<int> shownAt;
    for (const TextLayout::Placed& placed : split.Items())
        if (items[placed.item].kind == TextItemKind::Glyph) shownAt.push_back(placed.x);
    ASSERT_EQ(shownAt.size(), plainItems.size());
    for (std::size_t i = 0; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i], plainItems[i].x) << "glyph " << i;
    EXPECT_EQ(Width("A\u200BV"), Width("AV")) << "a kerned pair stays kerned";
    EXPECT_EQ(Width("To\u200B"), Width("To"));
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesZeroWidthSpacesAndNewLines) {
    struct Case {
        const char* text;
        const char* wrapAt; // the wrap width is this text's width, plus `extra`
        int extra;
        std::vector<std::string> lines;
    };
    // The first two cases mark the limit: a text exactly as wide as the wrap width stays whole,
    // and one pixel less moves "Flow" to a second line. In the third, the blank after "Flow" does
    // not count against the width.
    const Case cases[] = {
        {"Gear Flow", "Gear Flow", 0, {"Gear Flow"}},
        {"Gear Flow", "Gear Flow", -1, {"Gear", "Flow"}},
        {"Gear Flow Wave", "Gear Flow", 0, {"Gear Flow", "Wave"}},
        {"Gear   Flow", "Gear", 0, {"Gear", "Flow"}},
        {"G\u200Bear Flow", "Gear", -1, {"G", "ear", "Flow"}},
        {"GearGear", "Gear", 0, {"Gear", "Gear"}}, // a word longer than the line breaks where it must
        {"Gear\nFlow", "", 100000, {"Gear", "Flow"}},
        {"Gear\n", "", 100000, {"Gear", ""}},
        {"Gear", "", 0, {"G", "e", "a", "r"}}, // at least one glyph a line, however narrow
    };
    for (const Case& c : cases) {
        // The wrap width is measured before the text is laid out, since measuring replaces the
        // items that LinesOf reads.
        const float wrap = static_cast<float>(Width(c.wrapAt) + c.extra);
        const TextLayout layout = Lay(c.text, wrap);
        EXPECT_EQ(LinesOf(layout), c.lines) << c.text << " wrapped at " << wrap;
        // Bounded by both counts, so a wrong number of lines is reported above without reading
        // past either list. Width replaces the items in here, so LinesOf has to have run already.
        for (std::size_t i = 0; i < layout.Lines().size() && i < c.lines.size(); ++i) {
            const int width = layout.Lines()[i].width;
            EXPECT_EQ(width, Width(c.lines[i])) << c.text << ", line " << i << ": its blanks at the break are not counted";
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesEachLineInTheRectangleOnWholePixels) {
    const TextLayout layout = Lay("Gear\nFlow Wave");
    const FontMetrics& metrics = *layout.Metrics();
    const float ppu = 0.5f;
    const Rect rect{{-301.0f, -121.0f}, {603.0f, 241.0f}}; // edges fall between pixels at this scale
    // Left becomes -150.5 and bottom -60.5, while right is 151 and top 60. An origin on a whole
    // pixel can therefore miss an edge by up to half a pixel.
    const float left = rect.min.x * ppu, right = rect.Max().x * ppu, top = rect.Max().y * ppu, bottom = rect.min.y * ppu;
    // Start stands for left or top and End for right or bottom, so one table serves both
    // directions.
    enum Side { Start, Middle, End };
    const std::pair<TextAlignment, std::pair<Side, Side>> cases[] = {
        {TextAlignment::TopLeft, {Start, Start}},      {TextAlignment::TopCenter, {Middle, Start}},
        {TextAlignment::TopRight, {End, Start}},       {TextAlignment::MiddleLeft, {Start, Middle}},
        {TextAlignment::MiddleCenter, {Middle, Middle}}, {TextAlignment::MiddleRight, {End, Middle}},
        {TextAlignment::BottomLeft, {Start, End}},     {TextAlignment::BottomCenter, {Middle, End}},
        {TextAlignment::BottomRight, {End, End}},
    };
    for (const auto& [alignment, sides] : cases) {
        const auto [horizontal, vertical] = sides;
        for (std::size_t line = 0; line < 2; ++line) {
            const glm::ivec2 origin = layout.LineOrigin(line, rect, ppu, alignment);
            const float width = static_cast<float>(layout.Lines()[line].width);
            const float gapLeft = static_cast<float>(origin.x) - left, gapRight = right - (static_cast<float>(origin.x) + width);
            // For a centred line the two gaps are subtracted. Rounding by half a pixel widens one
            // gap and narrows the other by as much, so the difference moves by a whole pixel,
            // hence the wider tolerance.
            const float expectedGap = horizontal == Start ? gapLeft : horizontal == End ? gapRight : gapLeft - gapRight;
            EXPECT_LE(std::abs(expectedGap), horizontal == Middle ? 1.0f : 0.5f) << "alignment " << int(alignment);
            EXPECT_EQ(origin.y + static_cast<int>(line) * metrics.lineHeight,
                      layout.LineOrigin(0, rect, ppu, alignment).y) << "lines stand one line height apart";
        }
        // LineOrigin gives the baseline, and y grows upwards, so the top of the block lies one
        // ascent above the first line's origin.
        const float blockTop = static_cast<float>(layout.LineOrigin(0, rect, ppu, alignment).y + metrics.ascent);
        const float blockBottom = blockTop - static_cast<float>(layout.Size().y);
        const float gapTop = top - blockTop, gapBottom = blockBottom - bottom;
        const float expectedGap = vertical == Start ? gapTop : vertical == End ? gapBottom : gapTop - gapBottom;
        EXPECT_LE(std::abs(expectedGap), vertical == Middle ? 1.0f : 0.5f) << "alignment " << int(alignment);
    }
    EXPECT_NE(layout.LineOrigin(0, rect, ppu, TextAlignment::TopCenter).x,
              layout.LineOrigin(1, rect, ppu, TextAlignment::TopCenter).x)
        << "lines of different widths are centred each on its own";
}

TEST_F(TextLayoutTest, ASpriteStandsInTheLineAsTallAsTheLine) {
    const TextLayout layout = Lay("a<sprite=0>b");
    const FontMetrics& metrics = *layout.Metrics();
    const int height = metrics.ascent + metrics.descent;
    // The whole tag becomes a single item between the two letters.
    ASSERT_EQ(layout.Items().size(), 3u);
    EXPECT_EQ(layout.Items()[1].advance, 2 * height) << "as wide as its proportions make it";
    EXPECT_EQ(layout.Items()[2].x, layout.Items()[1].x + 2 * height) << "no kerning across a sprite";
    EXPECT_EQ(layout.Size().x, Width("a") + 2 * height + Width("b"));
}

TEST_F(TextLayoutTest, ShrinkingToFitFindsTheLargestSizeThatFits) {
    const std::string price = "123,456,789";
    auto widthAt = [&](int pixels) { return Lay(price, TextLayout::kNoWrap, pixels).Size().x; };
    // The width is exactly what 30 pixels need and the height is ample, so 30 is sure to fit. A
    // larger size could still round to the same width, which is why the result may exceed 30.
    const glm::vec2 tall(static_cast<float>(widthAt(30)), 1000.0f);
    const int fitted = TextLayout::FittingPixelSize(ReadTextItems(price, true, 0), {}, 10, 80, tall, false, glyphs);
    EXPECT_GE(fitted, 30);
    EXPECT_LE(widthAt(fitted), static_cast<int>(tall.x));
    EXPECT_GT(widthAt(fitted + 1), static_cast<int>(tall.x)) << "the next size up would not fit";

    // This local list hides the fixture's, so the call to Lay at the end does not disturb the
    // items being fitted.
    const auto items = ReadTextItems(price, true, 0);
    EXPECT_EQ(TextLayout::FittingPixelSize(items, {}, 10, 80, {10000, 10000}, false, glyphs), 80) << "fits as set";
    // Even 10 pixels do not fit in 5 x 5, but the lower bound wins over fitting.
    EXPECT_EQ(TextLayout::FittingPixelSize(items, {}, 10, 80, {5, 5}, false, glyphs), 10) << "no smaller than asked";
    const int lineHeight = glyphs.Metrics(20)->ascent + glyphs.Metrics(20)->descent;
    // With 10000 units of width to spare, only the height of one line at 20 pixels can limit the
    // size.
    const int low = TextLayout::FittingPixelSize(items, {}, 10, 80, {10000, static_cast<float>(lineHeight)}, false, glyphs);
    EXPECT_LE(Lay(price, TextLayout::kNoWrap, low).Size().y, lineHeight) << "the height counts too";
}

TEST_F(TextLayoutTest, GlyphPicturesStandOnTheBaselineWhereTheFontPutsThem) {
    // DejaVu Sans Bold at 40 pixels: where each glyph's ink begins from the pen, and its top and
    // bottom from the baseline.
    struct Case {
        char32_t glyph;
        int left, top, bottom;
    };
    for (const Case c : {Case{'A', 0, 29, 0}, Case{'j', -2, 30, -9}, Case{'g', 1, 23, -9}, Case{'_', 0, -5, -9}}) {
        Atlas atlas;
        const GlyphPicture* picture = glyphs.Picture(kPixels, c.glyph, atlas);
        ASSERT_NE(picture, nullptr);
        // Each picture has one clear pixel round its ink.
        EXPECT_EQ(picture->offset.x + 1, c.left) << char(c.glyph);
        EXPECT_EQ(picture->offset.y - 1, c.top) << char(c.glyph);
        // The offset is the picture's upper-left corner, margin included, with y upwards from the
        // baseline. For 'j' the ink from 30 down to -9 is 39 pixels high and its picture 41, so an
        // offset of 31 gives 31 - 41 + 1 = -9.
        EXPECT_EQ(picture->offset.y - picture->region.size.y + 1, c.bottom) << char(c.glyph);
    }
}

TEST_F(TextLayoutTest, AGlyphIsRasterisedOncePerSizeUntilTheAtlasStartsOver) {
    Atlas atlas;
    ASSERT_NE(glyphs.Picture(kPixels, 'G', atlas), nullptr);
    EXPECT_EQ(glyphs.Picture(kPixels, ' ', atlas), nullptr) << "a space has no ink";
    // Counted after both the letter and the space were asked for, so asking for either again must
    // add nothing.
    const std::size_t made = glyphs.Rasterised();
    // Copied by value, because the size is compared after the atlas has started over.
    const AtlasRegion first = glyphs.Picture(kPixels, 'G', atlas)->region;
    glyphs.Picture(kPixels, ' ', atlas);
    EXPECT_EQ(glyphs.Rasterised(), made);
    ASSERT_NE(glyphs.Picture(kPixels + 1, 'G', atlas), nullptr);
    EXPECT_EQ(glyphs.Rasterised(), made + 1) << "another size is another picture";

    atlas.StartOver();
    ASSERT_NE(glyphs.Picture(kPixels, 'G', atlas), nullptr);
    // Starting over drops the pictures of both sizes, but only one is asked for again, so the
    // count rises by one.
    EXPECT_EQ(glyphs.Rasterised(), made + 2) << "the atlas forgot it, so it is made again";
    EXPECT_EQ(glyphs.Picture(kPixels, 'G', atlas)->region.size, first.size);
}

TEST(GlyphCacheWithoutItsFont, LogsOnceAndLaysOutNothing) {
    // Capturing starts before the cache is built, so the error is counted whether it comes from
    // the constructor or from the first use.
    LogCapture log;
    GlyphCache glyphs("/nonexistent/DejaVuSans-Bold.ttf");
    Atlas atlas;
    const std::vector<TextItem> items = ReadTextItems("Gear Flow", true, 0);
    const TextLayout layout(items, {}, kPixels, TextLayout::kNoWrap, glyphs);
    EXPECT_EQ(layout.Metrics(), nullptr);
    EXPECT_EQ(layout.Size(), glm::ivec2(0));
    EXPECT_EQ(glyphs.Picture(kPixels, 'G', atlas), nullptr);
    EXPECT_EQ(glyphs.Advance(kPixels, 'G'), 0);
    // The layout, the picture and the advance each go without the font, yet together they leave a
    // single message.
    ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/DejaVuSans-Bold.ttf"));
}

} // namespace
