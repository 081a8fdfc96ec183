#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <vector>

namespace Engine {

namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

void DrawFrameWithSdl(SDL_Renderer* renderer, const Frame& frame) {
    // SDL's software renderer draws a pair of triangles that forms an upright rectangle as a
    // rectangle fill, and that fill blends by alpha whatever the draw blend mode: additive
    // rectangles would come out blended. A lone triangle is never taken for a rectangle.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::vector<SDL_Texture*> textures(frame.textures.size(), nullptr);
    std::vector<SDL_Vertex> vertices;
    // Clears fill the frame only (a fill covers the viewport; SDL_RenderClear would paint the
    // window's bars too).
    auto fill = [&](Color32 c) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
    };
    if (frame.passes.empty() || !frame.passes.front().clear) fill({0, 0, 0, 255});
    for (const FramePass& pass : frame.passes) {
        if (pass.clear) fill(pass.clear->ToColor32());
        for (const FrameBatch& batch : pass.batches) {
            SDL_Texture* texture = nullptr;
            if (batch.texture >= 0) {
                SDL_Texture*& uploaded = textures[batch.texture];
                if (!uploaded) uploaded = Upload(renderer, *frame.textures[batch.texture]);
                texture = uploaded;
                if (!texture) continue;
                SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
            } else {
                SDL_SetRenderDrawBlendMode(renderer, ToSdl(batch.blend));
            }
            vertices.clear();
            for (const FrameVertex& v : batch.vertices)
                vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
            const int count = static_cast<int>(vertices.size());
            const int step = software && !texture && batch.blend == BlendMode::Additive ? 3 : count;
            for (int first = 0; first < count; first += step)
                SDL_RenderGeometry(renderer, texture, vertices.data() + first, step, nullptr, 0);
        }
    }
    for (SDL_Texture* texture : textures)
        if (texture) SDL_DestroyTexture(texture);
}

} // namespace Engine
