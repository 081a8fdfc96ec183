/*
 * Draws frames with SDL's software renderer into a surface in main memory and copies that surface
 * out as an image. Create makes surface, renderer and drawer in that order, each resting on the
 * one before. Later calls count on all three being there, since an object is returned only after
 * that succeeded.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

struct OffscreenTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlFrameDrawer> drawer;
    // Takes things down in the opposite order to Create. The null checks also let a half-built
    // Impl from a failed Create pass through here.
    ~Impl() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(glm::ivec2 size, std::string& error) {
    if (size.x <= 0 || size.y <= 0) {
        error = "an offscreen picture needs a positive size, not " + std::to_string(size.x) + "x" + std::to_string(size.y);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the renderer stays null, so the one test below catches both failures.
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        error = std::string("SDL could not make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    impl->drawer = std::make_unique<SdlFrameDrawer>(impl->renderer);
    SDL_SetRenderDrawColor(impl->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl->renderer);
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(size, std::move(impl)));
}

OffscreenTarget::OffscreenTarget(glm::ivec2 size, std::unique_ptr<Impl> impl) : _size(size), _impl(std::move(impl)) {}
OffscreenTarget::~OffscreenTarget() = default;

void OffscreenTarget::Draw(const Frame& frame) {
    _impl->drawer->Draw(frame);
    // SDL may hold drawing commands back in a batch; presenting flushes them into the surface that
    // ReadPixels copies.
    SDL_RenderPresent(_impl->renderer);
}

Image OffscreenTarget::ReadPixels() const {
    SDL_Surface* s = _impl->surface;
    Image image(s->w, s->h);
    SDL_LockSurface(s);
    // Rows are copied one at a time because pitch, in bytes, may be larger than width * 4.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&image.Pixels()[static_cast<std::size_t>(y) * s->w], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    // The picture is opaque whatever the blending left in the alpha channel.
    for (Color32& c : image.Pixels()) c.a = 255;
    return image;
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file, std::string& error) const {
    return ReadPixels().SavePng(file, error);
}

} // namespace Engine
