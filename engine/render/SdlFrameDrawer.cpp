/*
 * Draws a frame's passes in order through an SDL renderer. Draw is the way in: for each pass it
 * fills the clear colour or copies a kept backdrop, sends the remaining batches through DrawBatch,
 * and at the end has DropUnused free what went unused. TextureFor stamps each upload with the
 * frame number, and DropUnused goes by that stamp. The software renderer gets paths of its own for
 * backdrops, blended plain triangles and additive ones.
 */
#include "engine/render/SdlFrameDrawer.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

namespace Engine {

namespace {

// Only the size is checked. DrawTriangles reinterprets the colour's address as an SDL_Color, so
// Color32 must also keep its channels in SDL's order: r, g, b, a.
static_assert(sizeof(Color32) == sizeof(SDL_Color), "vertex colours are handed to SDL as they are");

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    }
    // Reached only by a value outside the enumerators. With no default in the switch, compilers
    // can warn when a new mode is left out.
    return SDL_BLENDMODE_BLEND;
}

// SDL reads positions, colours and uvs straight from the interleaved vertices: each pointer starts
// at its member in the first vertex and steps by a whole FrameVertex. With null indices, SDL takes
// the vertices three by three.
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
    // When the query fails, _software is false and the drawer takes the GPU paths.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A kept backdrop in the pixels of what it is copied onto is copied as it is: a window's, or
    // an offscreen picture's (see OffscreenTarget).
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    _backdropFormat = window ? SDL_GetWindowPixelFormat(window) : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
}

// The drawer owns these textures but not the renderer, which must still exist here: destroying an
// SDL renderer frees its textures as well.
SdlFrameDrawer::~SdlFrameDrawer() {
    for (auto& [key, upload] : _uploads) SDL_DestroyTexture(upload.texture);
    if (_white) SDL_DestroyTexture(_white);
    for (Backdrop& backdrop : _backdrops)
        if (backdrop.texture) SDL_DestroyTexture(backdrop.texture);
}

// Looks the image up by key and does the least that brings its texture up to date. A 64x64 image
// going from version 3 to 4 is sent again into the same texture; the same key at 128x64 gets a new
// texture first.
SDL_Texture* SdlFrameDrawer::TextureFor(const Image& image) {
    Upload& upload = _uploads[image.Key()];
    upload.lastUsed = _frameNumber;
    const bool sameSize = upload.texture && upload.width == image.Width() && upload.height == image.Height();
    if (sameSize && upload.version == image.Version()) return upload.texture;
    if (!sameSize) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
        upload.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                           image.Height());
        // The entry stays with a null texture, which makes sameSize false, so the next call tries
        // again.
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

void SdlFrameDrawer::DropUnused(const Frame& frame) {
    std::erase_if(_uploads, [&](auto& entry) {
        if (entry.second.lastUsed == _frameNumber) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    for (std::size_t p = 0; p < _backdrops.size(); ++p) {
        Backdrop& kept = _backdrops[p];
        // A backdrop's texture is kept only while the pass at its index exists, clears and has
        // backdrop batches. Otherwise the texture goes but the slot stays, and its null texture
        // makes Unchanged answer false when such a pass returns.
        const bool had = p < frame.passes.size() && frame.passes[p].clear && frame.passes[p].backdropBatches > 0;
        if (had || !kept.texture) continue;
        SDL_DestroyTexture(kept.texture);
        kept.texture = nullptr;
    }
}

// Clears fill the frame only (a fill covers the viewport; SDL_RenderClear would paint the
// window's bars too).
void SdlFrameDrawer::Fill(Color32 c) {
    // Without blending, the fill replaces what is there; the clear colour's own alpha is ignored.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(_renderer, nullptr);
}

void SdlFrameDrawer::DrawBatch(const Frame& frame, const FrameBatch& batch) {
    if (batch.vertices.empty()) return;
    SDL_Texture* texture = nullptr;
    if (batch.texture >= 0) {
        // Caches the lookup by the frame's texture index, so batches that share a picture go
        // through TextureFor once per frame. A picture with no texture leaves the slot null, and
        // its batches are skipped.
        SDL_Texture*& named = _frameTextures[batch.texture];
        if (!named) named = TextureFor(*frame.textures[batch.texture]);
        texture = named;
        if (!texture) return;
        // SDL keeps the blend mode on the texture, and batches with different blends may share
        // one, so it is set before each draw.
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    } else if (_software && batch.blend != BlendMode::Opaque && White()) {
        // SDL's software fill blends each triangle through a picture it makes and frees for it;
        // a white picture tinted by the corners blends in place and looks the same.
        texture = _white;
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    } else {
        // For geometry without a texture, SDL blends by the renderer's draw mode instead.
        SDL_SetRenderDrawBlendMode(_renderer, ToSdl(batch.blend));
    }
    const int vertexCount = static_cast<int>(batch.vertices.size());
    const int indexCount = static_cast<int>(batch.indices.size());
    // SDL's software renderer draws a pair of triangles that forms an upright rectangle as a
    // rectangle, and its rectangle fill blends by alpha whatever the blend mode: additive
    // rectangles would come out blended. A lone triangle is never taken for one.
    const bool oneByOne = _software && batch.texture < 0 && batch.blend == BlendMode::Additive;
    if (indexCount > 0) {
        // Six indices drawn one by one take two calls, from 0 and from 3, each with the whole
        // vertex array since indices count from its start. Otherwise step is the full count and
        // the loop runs once.
        const int step = oneByOne ? 3 : indexCount;
        for (int first = 0; first < indexCount; first += step)
            DrawTriangles(_renderer, texture, batch.vertices.data(), vertexCount, batch.indices.data() + first, step);
    } else {
        // Without indices the vertex pointer itself moves on. The early return on empty vertices
        // keeps step above zero, so the loop ends.
        const int step = oneByOne ? 3 : vertexCount;
        for (int first = 0; first < vertexCount; first += step)
            DrawTriangles(_renderer, texture, batch.vertices.data() + first, step, nullptr, 0);
    }
}

bool SdlFrameDrawer::White() {
    if (_white) return true;
    _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!_white) return false;
    // All bits are set, so the pixel is opaque white in any byte order.
    const std::uint32_t pixel = 0xffffffffu;
    SDL_UpdateTexture(_white, nullptr, &pixel, sizeof pixel);
    return true;
}

SdlFrameDrawer::PictureId SdlFrameDrawer::PictureOf(const Frame& frame, const FrameBatch& batch) {
    if (batch.texture < 0) return {};
    const Image& picture = *frame.textures[batch.texture];
    return {picture.Key(), picture.Version()};
}

// The pass must have a clear, as it is read here unchecked; Draw makes sure of that. Pictures are
// compared by key and version, not by texture index: an image at index 2 last frame and 5 now
// still counts as the same.
bool SdlFrameDrawer::Unchanged(const Backdrop& kept, const Frame& frame, const FramePass& pass) {
    if (!kept.texture || kept.size != frame.size || kept.clear != pass.clear->ToColor32() ||
        kept.batches.size() != pass.backdropBatches)
        return false;
    for (std::size_t i = 0; i < pass.backdropBatches; ++i) {
        const FrameBatch& now = pass.batches[i];
        const FrameBatch& then = kept.batches[i];
        // Bit for bit: a vertex that moved by any amount may paint another pixel.
        if (now.blend != then.blend || now.vertices.size() != then.vertices.size() ||
            now.indices != then.indices || PictureOf(frame, now) != kept.pictures[i] ||
            std::memcmp(now.vertices.data(), then.vertices.data(), now.vertices.size() * sizeof(FrameVertex)) != 0)
            return false;
    }
    return true;
}

bool SdlFrameDrawer::DrawBackdrop(const Frame& frame, std::size_t passIndex) {
    if (SDL_GetRenderTarget(_renderer)) return false; // a caller's own target keeps its settings
    if (_backdrops.size() <= passIndex) _backdrops.resize(passIndex + 1);
    Backdrop& kept = _backdrops[passIndex];
    const FramePass& pass = frame.passes[passIndex];
    if (!Unchanged(kept, frame, pass)) {
        if (kept.texture && kept.size != frame.size) {
            SDL_DestroyTexture(kept.texture);
            kept.texture = nullptr;
        }
        if (!kept.texture) {
            kept.texture = SDL_CreateTexture(_renderer, _backdropFormat, SDL_TEXTUREACCESS_TARGET, frame.size.x, frame.size.y);
            if (!kept.texture) return false;
            // The copy must replace what earlier passes drew, just as a clear would, so it is not
            // blended.
            SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
            kept.size = frame.size;
        }
        if (SDL_SetRenderTarget(_renderer, kept.texture) != 0) return false;
        kept.clear = pass.clear->ToColor32();
        Fill(kept.clear);
        kept.batches.resize(pass.backdropBatches);
        kept.pictures.resize(pass.backdropBatches);
        for (std::size_t i = 0; i < pass.backdropBatches; ++i) {
            const FrameBatch& batch = pass.batches[i];
            DrawBatch(frame, batch);
            // Records what was just painted, as Unchanged judges the texture by this record in
            // later frames. The texture index is left out, since it means something only within
            // its own frame.
            FrameBatch& copy = kept.batches[i];
            copy.blend = batch.blend;
            copy.vertices.assign(batch.vertices.begin(), batch.vertices.end());
            copy.indices.assign(batch.indices.begin(), batch.indices.end());
            kept.pictures[i] = PictureOf(frame, batch);
        }
        SDL_SetRenderTarget(_renderer, nullptr); // back to the frame, its viewport and clip as they were
        ++_backdropsDrawn;
    }
    return SDL_RenderCopy(_renderer, kept.texture, nullptr, nullptr) == 0;
}

void SdlFrameDrawer::Draw(const Frame& frame) {
    ++_frameNumber;
    // Indices belong to one frame, so the slots of the last one are emptied.
    _frameTextures.assign(frame.textures.size(), nullptr);
    // Nothing else would cover the previous picture when the first pass has no clear.
    if (frame.passes.empty() || !frame.passes.front().clear) Fill({0, 0, 0, 255});
    for (std::size_t p = 0; p < frame.passes.size(); ++p) {
        const FramePass& pass = frame.passes[p];
        std::size_t first = 0;
        // With 10 batches, 3 of them backdrop, a copied backdrop leaves batches 3 to 9 to draw. If
        // DrawBackdrop answers false, the pass is filled and all ten are drawn.
        if (pass.clear && _software && pass.backdropBatches > 0 && DrawBackdrop(frame, p))
            first = pass.backdropBatches;
        else if (pass.clear)
            Fill(pass.clear->ToColor32());
        for (std::size_t b = first; b < pass.batches.size(); ++b) DrawBatch(frame, pass.batches[b]);
    }
    // Has to follow the last draw: earlier, no upload would bear this frame's number yet and all
    // would be freed.
    DropUnused(frame);
}

} // namespace Engine
