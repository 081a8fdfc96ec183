/*
 * Draws SVG text through SDL_image into an RGBA image. Rasterize has StretchedSvg rewrite the text
 * to fill the wanted size, loads it, converts the pixel format and whitens clear pixels;
 * NaturalSize loads the text as it is. The owning pointer frees the surface on each way out.
 */
#include "engine/ui/SvgRasterizer.h"

#include "engine/ui/SvgFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace Engine::UI::SvgRasterizer {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr Load(std::string_view svg, int width, int height, std::string& error) {
    // The stream reads svg in place without a copy, so the text must last until the stream is
    // closed below; the loader leaves closing to its caller.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    if (!surface) error = std::string("not a picture SDL_image can draw (") + IMG_GetError() + ")";
    return surface;
}

} // namespace

std::optional<Image> Rasterize(std::string_view svg, glm::ivec2 pixels, std::string& error) {
    if (pixels.x <= 0 || pixels.y <= 0) {
        error = "a picture needs a positive size";
        return std::nullopt;
    }
    const std::string stretched = StretchedSvg(std::string(svg), pixels);
    SurfacePtr surface = Load(stretched, pixels.x, pixels.y, error);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    SDL_LockSurface(surface.get());
    // The surface's rows may carry padding, hence its pitch, while the image's rows are packed at
    // four bytes a pixel.
    const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                            surface->pitch, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), surface->w * 4);
    SDL_UnlockSurface(surface.get());
    if (converted != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Fully clear pixels take their colour from nothing; white keeps filtered edges light.
    for (Color32& pixel : image.Pixels())
        if (pixel.a == 0) pixel = {255, 255, 255, 0};
    return image;
}

std::optional<glm::vec2> NaturalSize(std::string_view svg, std::string& error) {
    // Zero for both sizes leaves the picture at its own.
    SurfacePtr surface = Load(svg, 0, 0, error);
    if (!surface) return std::nullopt;
    return glm::vec2(surface->w, surface->h);
}

} // namespace Engine::UI::SvgRasterizer
