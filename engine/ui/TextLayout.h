#pragma once
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace Engine::UI {

/// Where a text's lines sit in its rectangle.
enum class TextAlignment {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// A text's items set in lines at one pixel size of the font, in whole pixels so that every glyph
/// lands on the pixel grid. Advances and kerning add up along a line; a zero-width space takes no
/// room and does not part the pair around it. With a wrap width, a line that would grow past it
/// breaks after its last space or zero-width space (the spaces at the break are not counted), or
/// before the item that overflows when a single word is too long; '\n' always breaks. An inline
/// sprite stands on the line from its descent to its ascent, as wide as its proportions make it.
class TextLayout {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    /// An item on its line: its index in the items, its pen position from the line's start and the
    /// room it takes.
    struct Placed {
        std::size_t item = 0;
        int x = 0;
        int advance = 0;
    };
    struct Line {
        std::size_t first = 0; // in Placed()
        std::size_t count = 0;
        int width = 0; // to the end of its last item that shows
    };

    /// Sets `items` at `pixelSize`; `spriteSizes` are the natural sizes of the text's sprites.
    TextLayout(std::span<const TextItem> items, std::span<const glm::vec2> spriteSizes, int pixelSize, float wrapWidth,
               GlyphCache& glyphs);

    /// The largest pixel size from `smallest` to `largest` at which the items fit in `box` pixels
    /// (wrapped to its width when `wrap`); `smallest` when none does.
    static int FittingPixelSize(std::span<const TextItem> items, std::span<const glm::vec2> spriteSizes, int smallest,
                                int largest, glm::vec2 box, bool wrap, GlyphCache& glyphs);

    int PixelSize() const { return _pixelSize; }
    /// Null when the font is missing or the size is below a pixel: nothing is laid out.
    const FontMetrics* Metrics() const { return _hasFont ? &_metrics : nullptr; }
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Placed>& Items() const { return _placed; }
    /// The widest line, and the height from the first line's ascent to the last one's descent.
    glm::ivec2 Size() const { return _size; }

    /// How wide a sprite of `natural` size stands in a line.
    int SpriteWidth(glm::vec2 natural) const;

    /// Where `line` starts when the block is aligned in `rect` (canvas units, its owner's own
    /// space, y up) at `pixelsPerUnit`: its left end and its baseline, in whole pixels of that space.
    glm::ivec2 LineOrigin(std::size_t line, const Rect& rect, float pixelsPerUnit, TextAlignment alignment) const;

private:
    int Advance(const TextItem& item, std::span<const glm::vec2> spriteSizes, GlyphCache& glyphs) const;

    int _pixelSize;
    bool _hasFont = false;
    FontMetrics _metrics;
    std::vector<Placed> _placed;
    std::vector<Line> _lines;
    glm::ivec2 _size{0};
};

} // namespace Engine::UI
