/*
 * Draws a string with SDL_ttf into an RGBA Image and keeps the result by text. The constructor
 * starts the library and opens the font; if either fails, font stays null and Render answers null
 * while LineHeight falls back to kPixelHeight. Impl records what was opened so that its destructor
 * undoes just that.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <unordered_map>

namespace Engine {

namespace {
// Past this many different texts the kept pictures are dropped and made again as needed.
constexpr std::size_t kKeptPictures = 512;
} // namespace

struct TextRasterizer::Impl {
    bool ttfOpen = false;
    TTF_Font* font = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const Image>> pictures;

    ~Impl() {
        // The font has to be closed before TTF_Quit shuts the library down.
        if (font) TTF_CloseFont(font);
        if (ttfOpen) TTF_Quit();
    }
};

TextRasterizer::TextRasterizer() : _impl(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text cannot be drawn: SDL_ttf did not start (") + TTF_GetError() + ").");
        return;
    }
    _impl->ttfOpen = true;
    _impl->font = TTF_OpenFont(kFontFile, kPixelHeight);
    if (!_impl->font)
        Log::Error(std::string("Text cannot be drawn: the font ") + kFontFile + " did not open (" + TTF_GetError() +
                   "). Install fonts-dejavu-core.");
}

TextRasterizer::~TextRasterizer() = default;

int TextRasterizer::LineHeight() const { return _impl->font ? TTF_FontLineSkip(_impl->font) : kPixelHeight; }

std::shared_ptr<const Image> TextRasterizer::Render(const std::string& text) {
    if (text.empty() || !_impl->font) return nullptr;
    if (const auto kept = _impl->pictures.find(text); kept != _impl->pictures.end()) return kept->second;

    // A wrap width of 0 breaks lines at newlines only.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(_impl->font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!rgba) {
        Log::Error("The text \"" + text + "\" could not be drawn: " + TTF_GetError());
        return nullptr;
    }
    auto image = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed its width times 4 bytes, while Image
    // rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image->Pixels()[static_cast<std::size_t>(y) * rgba->w],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    // With 512 pictures kept, the next new text empties the map first. Callers holding a
    // shared_ptr keep their picture.
    if (_impl->pictures.size() >= kKeptPictures) _impl->pictures.clear();
    _impl->pictures.emplace(text, image);
    return image;
}

} // namespace Engine
