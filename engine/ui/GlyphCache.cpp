/*
 * Opens one SDL_ttf font per pixel size over a single copy of the file in memory, and keeps that
 * size's advances and atlas pictures beside it in a Face. The public queries all go through
 * FaceAt, which starts SDL_ttf and reads the file when first needed. Picture rasterises a glyph,
 * trims it to its ink and adds it to the atlas, and it forgets its pictures when the atlas reports
 * a new generation.
 */
#include "engine/ui/GlyphCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace Engine::UI {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The columns and rows of a picture where anything shows.
struct InkBounds {
    // Both ends are inclusive, so an empty area needs right to be less than left, not equal to it.
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left || bottom < top; }
};

InkBounds FindInk(const SDL_Surface& rgba) {
    // Starts inside out, so that the first inked pixel sets all four sides; without any, right
    // stays at -1 and Empty answers true.
    InkBounds ink{rgba.w, rgba.h, -1, -1};
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes. The pixels must
        // be RGBA32, where the fourth byte is the alpha.
        const auto* row = static_cast<const Uint8*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] != 0) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    }
    return ink;
}

} // namespace

struct GlyphCache::Face {
    TTF_Font* font = nullptr;
    FontMetrics metrics;
    std::unordered_map<char32_t, int> advances;
    // Empty for a glyph without ink or whose picture did not fit; dropped when the atlas starts over.
    std::unordered_map<char32_t, std::optional<GlyphPicture>> pictures;

    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

GlyphCache::GlyphCache() : GlyphCache(TextRasterizer::kFontFile) {}

GlyphCache::GlyphCache(std::string fontFile) : _fontFile(std::move(fontFile)) {}

GlyphCache::~GlyphCache() {
    _faces.clear(); // every font closes before SDL_ttf stops
    // SDL_ttf counts starts and stops, so this stops it only if this cache's own start succeeded.
    if (_ttfStarted) TTF_Quit();
}

void GlyphCache::Fail(const std::string& reason) {
    // Nothing clears this flag, which is what keeps the error to one log line and stops further
    // attempts to open the font.
    _failed = true;
    const bool gameFont = _fontFile == TextRasterizer::kFontFile;
    Log::Error("Interface text cannot be drawn: the font " + _fontFile + " did not open (" + reason + ")." +
               (gameFont ? " Install fonts-dejavu-core." : ""));
}

bool GlyphCache::OpenFontFile() {
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            Fail(std::string("SDL_ttf did not start: ") + TTF_GetError());
            return false;
        }
        _ttfStarted = true;
    }
    IO::IoValue<std::string> read = IO::Files::ReadText(_fontFile);
    if (!read.Ok()) {
        Fail(read.result.Message());
        return false;
    }
    if (read.value.empty()) {
        Fail("the file is empty");
        return false;
    }
    // Open fonts go on reading from these bytes, so they must not change or move while a Face
    // exists. FaceAt calls this only while they are empty.
    _fontData = std::move(read.value);
    return true;
}

GlyphCache::Face* GlyphCache::FaceAt(int pixelSize) {
    // After a failure even the sizes opened earlier answer null.
    if (pixelSize <= 0 || _failed) return nullptr;
    if (const auto found = _faces.find(pixelSize); found != _faces.end()) return found->second.get();
    if (_fontData.empty() && !OpenFontFile()) return nullptr;
    // Every size reads the bytes already in memory: opening one is cheap and holds no file open.
    SDL_RWops* stream = SDL_RWFromConstMem(_fontData.data(), static_cast<int>(_fontData.size()));
    // The 1 hands the stream over to SDL_ttf, which frees it with the font, or at once when
    // opening fails.
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) {
        Fail(std::string("SDL_ttf cannot read it: ") + TTF_GetError());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->font = font;
    // SDL_ttf gives the descent as a negative height below the baseline, while FontMetrics holds
    // it as positive: -5 becomes 5.
    face->metrics = {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
    return _faces.emplace(pixelSize, std::move(face)).first->second.get();
}

const FontMetrics* GlyphCache::Metrics(int pixelSize) {
    Face* face = FaceAt(pixelSize);
    return face ? &face->metrics : nullptr;
}

int GlyphCache::Advance(int pixelSize, char32_t c) {
    Face* face = FaceAt(pixelSize);
    if (!face) return 0;
    // The 0 stays in the cache when the font has no metrics for the glyph, so it is looked up once
    // and does not move the pen.
    const auto [entry, added] = face->advances.try_emplace(c, 0);
    if (added) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(face->font, c, &minX, &maxX, &minY, &maxY, &entry->second);
    }
    return entry->second;
}

int GlyphCache::Kerning(int pixelSize, char32_t left, char32_t right) {
    Face* face = FaceAt(pixelSize);
    return face ? TTF_GetFontKerningSizeGlyphs32(face->font, left, right) : 0;
}

const GlyphPicture* GlyphCache::Picture(int pixelSize, char32_t c, Atlas& atlas) {
    // Regions from an older generation point at pixels that are gone. Advances do not depend on
    // the atlas and are kept.
    if (atlas.Generation() != _atlasGeneration) {
        for (auto& [size, face] : _faces) face->pictures.clear();
        _atlasGeneration = atlas.Generation();
    }
    Face* face = FaceAt(pixelSize);
    if (!face) return nullptr;
    // The entry goes in empty before any work, and each early return below leaves it so: a space
    // or a glyph that failed is not tried again until the atlas starts over.
    const auto [entry, added] = face->pictures.try_emplace(c);
    if (!added) return entry->second ? &*entry->second : nullptr;

    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->font, c, &minX, &maxX, &minY, &maxY, &advance) != 0 || maxX <= minX || maxY <= minY)
        return nullptr;
    SurfacePtr drawn(TTF_RenderGlyph32_Blended(face->font, c, SDL_Color{255, 255, 255, 255}));
    SurfacePtr rgba(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return nullptr;
    ++_rasterised;
    SDL_LockSurface(rgba.get());
    const InkBounds ink = FindInk(*rgba);
    if (ink.Empty()) {
        SDL_UnlockSurface(rgba.get());
        return nullptr;
    }
    // Only the inked part is kept, with one clear pixel round it: the atlas copies a picture's edge
    // outwards, and a text drawn scaled must fade into nothing there rather than into ink.
    Engine::Image picture(ink.right - ink.left + 3, ink.bottom - ink.top + 3, Color32{255, 255, 255, 0});
    // Shifted by one for the clear border: ink in columns 4 to 9 is 6 wide, the picture is 8 wide,
    // and column 4 lands at x = 1.
    for (int y = ink.top; y <= ink.bottom; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = ink.left; x <= ink.right; ++x)
            picture.Set(x - ink.left + 1, y - ink.top + 1, Color32{255, 255, 255, row[x * 4 + 3]});
    }
    SDL_UnlockSurface(rgba.get());
    const auto region = atlas.Add(picture);
    if (!region) return nullptr;
    // SDL_ttf draws a lone glyph with its pen at x = max(0, -minX) and its baseline on the row of
    // the font's ascent.
    const int penX = std::max(0, -minX);
    // The picture's corner lies one pixel left of and above the ink, hence both - 1. With minX =
    // -2 the pen is at 2, so ink from column 0 gives x = -3; with an ascent of 20, ink from row 5
    // gives y = 16.
    entry->second = GlyphPicture{*region, {ink.left - 1 - penX, face->metrics.ascent - (ink.top - 1)}};
    // An unordered_map does not move its elements when it grows, so this pointer holds until a
    // later call clears the pictures for a new generation.
    return &*entry->second;
}

} // namespace Engine::UI
