#pragma once
#include "engine/ui/Atlas.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine::UI {

/// The vertical measures of the font at one pixel size, in whole pixels.
struct FontMetrics {
    int ascent = 0;     // from the baseline up to the top of the tallest glyphs
    int descent = 0;    // from the baseline down to the bottom of the lowest (positive)
    int lineHeight = 0; // from one baseline to the next
};

/// A glyph's picture in the atlas and where it stands: `offset` runs from the pen on the baseline
/// to the picture's top-left corner, in pixels, x to the right and y up.
struct GlyphPicture {
    AtlasRegion region;
    glm::ivec2 offset{0};
};

/// The glyphs of the interface's one font made into pixels at the sizes they show, kept in the
/// atlas. The font is opened once per pixel size, on first use, and kept; each glyph is
/// rasterised (white on clear, for vertex colours to tint) the first time it is drawn at a size,
/// and again only after the atlas started over. Metrics need no atlas, so text can be measured
/// before anything is drawn. A font that cannot be opened is logged once and every glyph is then
/// empty: text draws nothing and measures nothing.
class GlyphCache {
public:
    /// The game's font (the one world-space labels use too).
    GlyphCache();
    /// Another font file, for tools and tests.
    explicit GlyphCache(std::string fontFile);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    /// The font's measures at `pixelSize` (its em, in pixels); null when the font cannot be opened.
    const FontMetrics* Metrics(int pixelSize);
    /// How far the pen moves past `c`; 0 when the font cannot be opened.
    int Advance(int pixelSize, char32_t c);
    /// The pen's extra move between two neighbours (negative for pairs such as "AV" or "To").
    int Kerning(int pixelSize, char32_t left, char32_t right);
    /// The picture of `c` in `atlas`, rasterised on first use; null for a glyph without ink (a
    /// space), when the font cannot be opened, or when the picture did not fit (the atlas then
    /// says it is full and is started over by its owner).
    const GlyphPicture* Picture(int pixelSize, char32_t c, Atlas& atlas);

    /// Glyph pictures made so far.
    std::size_t Rasterised() const { return _rasterised; }

private:
    struct Face;
    Face* FaceAt(int pixelSize);
    bool OpenFontFile();
    void Fail(const std::string& reason);

    std::string _fontFile;
    std::string _fontData; // the file's bytes, which every size reads from
    bool _ttfStarted = false;
    bool _failed = false;
    std::map<int, std::unique_ptr<Face>> _faces;
    std::uint64_t _atlasGeneration = ~std::uint64_t{0};
    std::size_t _rasterised = 0;
};

} // namespace Engine::UI
