#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <cstddef>

namespace Engine {

namespace {

static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const FrameVertex* vertices, int vertexCount,
                   const std::uint32_t* indices, int indexCount) {
    constexpr int stride = sizeof(FrameVertex);
    SDL_RenderGeometryRaw(renderer, texture, &vertices->position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices->color), stride, &vertices->uv.x, stride,
                          vertexCount, indices, indexCount, indices ? sizeof(std::uint32_t) : 0);
}

} // namespace

SdlFrameDrawer::SdlFrameDrawer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlFrameDrawer::~SdlFrameDrawer() {
    for (auto& [key, upload] : _uploads) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* SdlFrameDrawer::TextureFor(const Image& image) {
    Upload& upload = _uploads[image.Key()];
    upload.lastUsed = _frameNumber;
    const bool sameSize = upload.texture && upload.width == image.Width() && upload.height == image.Height();
    if (sameSize && upload.version == image.Version()) return upload.texture;
    if (!sameSize) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
        upload.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                           image.Height());
        if (!upload.texture) return nullptr;
        SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
        upload.width = image.Width();
        upload.height = image.Height();
    }
    SDL_UpdateTexture(upload.texture, nullptr, image.Pixels().data(), image.Width() * 4);
    upload.version = image.Version();
    ++_uploadCount;
    return upload.texture;
}

void SdlFrameDrawer::DropUnused() {
    std::erase_if(_uploads, [&](auto& entry) {
        if (entry.second.lastUsed == _frameNumber) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlFrameDrawer::Draw(const Frame& frame) {
    ++_frameNumber;
    _frameTextures.assign(frame.textures.size(), nullptr);
    // Clears fill the frame only (a fill covers the viewport; SDL_RenderClear would paint the
    // window's bars too).
    auto fill = [&](Color32 c) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(_renderer, nullptr);
    };
    if (frame.passes.empty() || !frame.passes.front().clear) fill({0, 0, 0, 255});
    for (const FramePass& pass : frame.passes) {
        if (pass.clear) fill(pass.clear->ToColor32());
        for (const FrameBatch& batch : pass.batches) {
            if (batch.vertices.empty()) continue;
            SDL_Texture* texture = nullptr;
            if (batch.texture >= 0) {
                SDL_Texture*& named = _frameTextures[batch.texture];
                if (!named) named = TextureFor(*frame.textures[batch.texture]);
                texture = named;
                if (!texture) continue;
                SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
            } else {
                SDL_SetRenderDrawBlendMode(_renderer, ToSdl(batch.blend));
            }
            const int vertexCount = static_cast<int>(batch.vertices.size());
            const int indexCount = static_cast<int>(batch.indices.size());
            // SDL's software renderer draws a pair of triangles that forms an upright rectangle
            // as a rectangle fill, and that fill blends by alpha whatever the draw blend mode:
            // additive rectangles would come out blended. A lone triangle is never taken for one.
            const bool oneByOne = _software && !texture && batch.blend == BlendMode::Additive;
            if (indexCount > 0) {
                const int step = oneByOne ? 3 : indexCount;
                for (int first = 0; first < indexCount; first += step)
                    DrawTriangles(_renderer, texture, batch.vertices.data(), vertexCount, batch.indices.data() + first,
                                  step);
            } else {
                const int step = oneByOne ? 3 : vertexCount;
                for (int first = 0; first < vertexCount; first += step)
                    DrawTriangles(_renderer, texture, batch.vertices.data() + first, step, nullptr, 0);
            }
        }
    }
    DropUnused();
}

} // namespace Engine
