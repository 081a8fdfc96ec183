/*
 * Breaks a run of items into lines in whole pixels and says where each line starts. The
 * constructor places the items line by line, going back to the last break when a line overflows;
 * FittingPixelSize builds trial layouts to pick a size, and LineOrigin turns a line and an
 * alignment into a pen position.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Widths worked out in floats may miss a whole number by a rounding error.
constexpr float kSlack = 0.01f;
} // namespace

TextLayout::TextLayout(std::span<const TextItem> items, std::span<const glm::vec2> spriteSizes, int pixelSize,
                       float wrapWidth, GlyphCache& glyphs)
    : _pixelSize(pixelSize) {
    const FontMetrics* metrics = glyphs.Metrics(pixelSize);
    if (!metrics) return;
    _hasFont = true;
    _metrics = *metrics;
    if (items.empty()) return;

    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t begin = 0;
    // Each turn makes one line. A line break as the last item still asks for another turn, so the
    // text then ends in an empty line.
    for (bool more = true; more;) {
        const std::size_t first = _placed.size();
        int pen = 0, width = 0;
        char32_t previous = 0; // the glyph before, for kerning; none at a line's start or after a sprite
        bool shown = false;    // something that shows is on the line
        std::size_t breakAt = kNone, placedAtBreak = 0;
        int widthAtBreak = 0;
        std::size_t next = items.size();
        more = false;
        for (std::size_t i = begin; i < items.size(); ++i) {
            const TextItem& item = items[i];
            if (item.kind == TextItemKind::LineBreak) {
                next = i + 1;
                more = true;
                break;
            }
            const bool glyph = item.kind == TextItemKind::Glyph;
            const bool blank = item.kind == TextItemKind::ZeroWidthSpace || (glyph && item.codepoint == ' ');
            const int x = pen + (glyph && previous ? glyphs.Kerning(pixelSize, previous, item.codepoint) : 0);
            const int advance = Advance(item, spriteSizes, glyphs);
            // Blanks never start a new line, and the first shown item stays however wide it is, so
            // each wrapped line takes at least one item and the loop ends.
            if (!blank && shown && static_cast<float>(x + advance) > wrapWidth + kSlack) {
                // Take ab, a space and cd, each item 10 wide, with a wrap at 35: c would reach 40,
                // so the line goes back to item 3 and a width of 20. A word with no break before
                // it is cut at the item instead.
                if (breakAt != kNone) {
                    _placed.resize(placedAtBreak);
                    width = widthAtBreak;
                    next = breakAt;
                } else {
                    next = i;
                }
                more = true;
                break;
            }
            _placed.push_back({i, x, advance});
            pen = x + advance;
            // A zero-width space leaves the previous glyph in place, so kerning carries across it.
            if (glyph) previous = item.codepoint;
            else if (item.kind == TextItemKind::Sprite) previous = 0;
            if (!blank) {
                // The width stops at the last item that shows, so trailing blanks do not shift
                // centred or right-aligned lines.
                width = pen;
                shown = true;
            } else if (shown) {
                breakAt = i + 1;
                placedAtBreak = _placed.size();
                widthAtBreak = width;
            }
        }
        _lines.push_back({first, _placed.size() - first, width});
        _size.x = std::max(_size.x, width);
        begin = next;
    }
    // Three lines with ascent 40, descent 12 and line height 60 take 52 + 120 = 172 pixels.
    _size.y = _metrics.ascent + _metrics.descent + static_cast<int>(_lines.size() - 1) * _metrics.lineHeight;
}

int TextLayout::FittingPixelSize(std::span<const TextItem> items, std::span<const glm::vec2> spriteSizes, int smallest,
                                 int largest, glm::vec2 box, bool wrap, GlyphCache& glyphs) {
    // Holds smallest at or below the font size, so that a larger minimum does not enlarge the
    // text.
    smallest = std::clamp(smallest, 1, std::max(largest, 1));
    auto fits = [&](int size) {
        const glm::vec2 needs(TextLayout(items, spriteSizes, size, wrap ? box.x : kNoWrap, glyphs).Size());
        return needs.x <= box.x + kSlack && needs.y <= box.y + kSlack;
    };
    if (largest <= smallest || fits(largest)) return largest;
    // Halves the range, taking it that sizes below a fitting one fit too: from 18 to 36, with 25
    // the largest that fits, it tries 26, 21, 23, 24 and 25. When none fits, smallest stands and
    // the text overflows.
    int best = smallest;
    for (int low = smallest, high = largest - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

int TextLayout::SpriteWidth(glm::vec2 natural) const {
    if (natural.x <= 0.0f || natural.y <= 0.0f) return 0;
    const float height = static_cast<float>(_metrics.ascent + _metrics.descent);
    // At a height of 52 a picture of 64 by 32 is 104 wide; a very thin one keeps 1 pixel.
    return std::max(1, static_cast<int>(std::lround(height * natural.x / natural.y)));
}

int TextLayout::Advance(const TextItem& item, std::span<const glm::vec2> spriteSizes, GlyphCache& glyphs) const {
    switch (item.kind) {
    case TextItemKind::Glyph: return glyphs.Advance(_pixelSize, item.codepoint);
    case TextItemKind::Sprite:
        return item.sprite >= 0 && static_cast<std::size_t>(item.sprite) < spriteSizes.size()
                   ? SpriteWidth(spriteSizes[static_cast<std::size_t>(item.sprite)])
                   : 0;
    case TextItemKind::LineBreak:
    case TextItemKind::ZeroWidthSpace: return 0;
    }
    return 0;
}

glm::ivec2 TextLayout::LineOrigin(std::size_t line, const Rect& rect, float pixelsPerUnit, TextAlignment alignment) const {
    const int column = static_cast<int>(alignment) % 3; // left, center, right
    const int row = static_cast<int>(alignment) / 3;    // top, middle, bottom
    // What the rectangle leaves beside the line and above and below the block, in pixels.
    const glm::vec2 room = rect.size * pixelsPerUnit - glm::vec2(glm::ivec2(_lines[line].width, _size.y));
    // A line wider than the rectangle makes the room negative, so a centred one overhangs both
    // sides alike. With the left edge at -100, a width of 200 and a line of 50, the centre column
    // starts at -25.
    const float x = rect.min.x * pixelsPerUnit + room.x * 0.5f * static_cast<float>(column);
    const float top = rect.Max().y * pixelsPerUnit - room.y * 0.5f * static_cast<float>(row);
    // The block's top is rounded once and lines step down by whole line heights, so their spacing
    // stays even.
    const int baseline = static_cast<int>(std::lround(top)) - _metrics.ascent -
                         static_cast<int>(line) * _metrics.lineHeight;
    return {static_cast<int>(std::lround(x)), baseline};
}

} // namespace Engine::UI
