/*
 * Turns submitted geometry into sorted, projected screen triangles, grouped into batches for
 * drawing. Begin fixes the camera's values, Add places, culls, shades and cuts triangles, and Emit
 * projects each one and stores it beside a 64-bit sort key. Finish sorts those keys alone and then
 * walks them to fill the batches. Texture indices count within this queue until Finish shifts them
 * to the frame's list, so the calls must run Begin, Add, Finish for each camera.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStorage.h"
#include "engine/render/Material.h"
#include "engine/render/SurfaceAtlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Engine {

namespace {

// Bigger surfaces are painted at this size and stretched: a bar never needs more.
constexpr int kMaxSurfacePixels = 512;

// The affine part of a placement, applied without the fourth row a full product would compute.
glm::vec3 Place(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y + glm::vec3(m[2]) * p.z + glm::vec3(m[3]);
}

// A float's bits as an unsigned number that sorts as the float does.
std::uint32_t SortableBits(float value) {
    // Positive floats only need the top bit set; negative ones have all bits flipped, since their
    // bits grow as the value falls. So -1 gives 0x407FFFFF, 0 gives 0x80000000 and 1 gives
    // 0xBF800000, in rising order.
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f); // -0 sorts as 0
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

} // namespace

// Walks the three edges in order, keeping corners on or beyond the plane and adding a point where
// an edge crosses it, so the winding survives. With one corner strictly beyond and two before it,
// 3 points remain; with two beyond, 4.
int RenderQueue::ClipNear(const Corner (&in)[3], float nearZ, Corner (&out)[4]) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % 3];
        const bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
        if (aIn) out[count++] = a;
        if (aIn != bIn) {
            // The ends lie on different sides, so the divisor is not zero. Depths 1 and 5 with a
            // near plane at 2 give t = 0.25.
            const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
            out[count++] = {a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
        }
    }
    return count;
}

void RenderQueue::Begin(const Camera& camera, const Lighting& lighting, float time, TextRasterizer* text,
                        SurfaceAtlas* surfaces) {
    // Camera and lighting are kept by address and must outlive the Add calls that follow.
    _camera = &camera;
    _lighting = &lighting;
    _time = time;
    _text = text;
    _surfaces = surfaces;
    // This indexes _textures, which is emptied below, so a value from the previous camera would
    // point at the wrong picture.
    _atlasTexture = -1;
    _cameraPosition = camera.GetTransform().Position();
    // Rotation only: users of this matrix subtract the camera position first.
    _worldToView = glm::mat3_cast(glm::inverse(camera.GetTransform().Rotation()));
    const glm::vec2 pixels(camera.PixelSize());
    // Pixels per unit at depth 1. A height of 1080 and a field of view of 90 degrees give 540;
    // using it for both axes keeps pixels square.
    const float focal = 0.5f * pixels.y / std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    _focal = {focal, focal};
    _centre = pixels * 0.5f;
    _nearZ = camera.NearClipPlane();
    _farZ = camera.FarClipPlane();
    _triangles.clear();
    _keys.clear();
    _textures.clear();
}

const Mesh& RenderQueue::DetailFor(const Mesh& mesh, const glm::mat4& localToWorld) const {
    if (!mesh.Coarser()) return mesh;
    const glm::vec3 centre = Place(localToWorld, (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f);
    const float depth = (_worldToView * (centre - _cameraPosition)).z;
    // At or before the near plane the division by depth below would give no useful size, so the
    // full mesh is kept.
    if (depth <= _nearZ) return mesh;
    // The placed bounding box's diagonal in pixels: 2 units at depth 10 with a focal length of 540
    // span 108.
    const float across = glm::length(glm::mat3(localToWorld) * (mesh.BoundsMax() - mesh.BoundsMin())) * _focal.y / depth;
    const Mesh* detail = &mesh;
    while (detail->Coarser() && across < detail->CoarserBelowPixels()) detail = detail->Coarser();
    return *detail;
}

int RenderQueue::TextureIndex(std::shared_ptr<const Image> picture) {
    _textures.push_back(std::move(picture));
    return static_cast<int>(_textures.size()) - 1;
}

void RenderQueue::Add(const Geometry& g, const glm::mat4& localToWorld, const Material* material,
                      const DrawSettings& settings) {
    if (g.indices.empty()) return;
    const Shader* shader = material ? &material->GetShader() : nullptr;
    const BlendMode blend = shader ? shader->Blend() : BlendMode::Alpha;
    const bool twoSided = settings.twoSided || (shader && shader->TwoSided());

    UvMap uvs;
    int texture = -1;
    // A ready picture comes before the pixel routine. Face shading is the fallback when neither
    // yields a texture, which includes a surface PaintSurface answered with -1.
    if (settings.texture)
        texture = TextureIndex(settings.texture);
    else if (shader && shader->Pixel())
        texture = PaintSurface(g, localToWorld, *material, uvs);
    const bool shadeFaces = texture < 0 && shader && shader->Face();

    _world.resize(g.positions.size());
    _view.resize(g.positions.size());
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        _world[i] = Place(localToWorld, g.positions[i]);
        _view[i] = _worldToView * (_world[i] - _cameraPosition);
    }
    // A mirroring placement turns every triangle over; swapping two corners turns it back.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;

    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        std::uint32_t index[3] = {g.indices[t], g.indices[t + 1], g.indices[t + 2]};
        if (mirrored) std::swap(index[1], index[2]);
        const glm::vec3 &a = _view[index[0]], &b = _view[index[1]], &c = _view[index[2]];
        // Triangles go only when wholly before the near plane or wholly beyond the far one. Those
        // crossing the near plane are cut further down; those crossing the far plane stay whole.
        if (a.z < _nearZ && b.z < _nearZ && c.z < _nearZ) continue;
        if (a.z > _farZ && b.z > _farZ && c.z > _farZ) continue;
        const glm::vec3 viewNormal = glm::cross(b - a, c - a);
        // Any corner would do for this test, as the three differ only by vectors lying in the
        // triangle's plane.
        const bool facing = glm::dot(viewNormal, -a) > 0.0f; // the camera sits at the view origin
        if (!facing && !twoSided) continue;

        Color face = Color::White();
        if (shadeFaces) {
            const glm::vec3 &wa = _world[index[0]], &wb = _world[index[1]], &wc = _world[index[2]];
            glm::vec3 normal = glm::cross(wb - wa, wc - wa);
            // A triangle without area has no direction, and normalizing its zero normal would
            // divide by zero.
            if (glm::dot(normal, normal) <= 0.0f) continue;
            normal = glm::normalize(facing ? normal : -normal); // a two-sided face is lit on the side in view
            const glm::vec3 centre = (wa + wb + wc) / 3.0f;
            face = shader->Face()(*material, {normal, centre, glm::normalize(_cameraPosition - centre), *_lighting});
        }

        Corner corners[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t i = index[k];
            const Color vertex = g.colors.empty() ? Color::White() : g.colors[i];
            corners[k] = {_view[i], g.uvs.empty() ? glm::vec2(0.0f) : g.uvs[i], face * settings.tint * vertex};
        }
        // Measured before the cut, so both pieces of a cut triangle sort at the same depth.
        const float depth = (a.z + b.z + c.z) / 3.0f;
        if (a.z >= _nearZ && b.z >= _nearZ && c.z >= _nearZ) {
            Emit(corners, depth, settings.sortingOrder, texture, blend, uvs);
            continue;
        }
        Corner clipped[4];
        const int count = ClipNear(corners, _nearZ, clipped);
        // Four corners become the triangles 0-1-2 and 0-2-3; three become one.
        for (int k = 1; k + 1 < count; ++k) {
            const Corner fan[3] = {clipped[0], clipped[k], clipped[k + 1]};
            Emit(fan, depth, settings.sortingOrder, texture, blend, uvs);
        }
    }
}

void RenderQueue::Emit(const Corner (&corners)[3], float depth, int order, int texture, BlendMode blend,
                       const UvMap& uvs) {
    // Screen points rise from the bottom; target pixels and textures run from the top.
    glm::vec2 pixels[3];
    for (int k = 0; k < 3; ++k) {
        const glm::vec3& view = corners[k].view;
        // Cutting comes before projecting so that, with a positive near distance, no corner is
        // divided by a zero or negative z.
        pixels[k] = {_centre.x + _focal.x * view.x / view.z, _centre.y - _focal.y * view.y / view.z};
    }
    // A triangle that holds no pixel's centre paints nothing.
    const glm::vec2 low = glm::min(pixels[0], glm::min(pixels[1], pixels[2]));
    const glm::vec2 high = glm::max(pixels[0], glm::max(pixels[1], pixels[2]));
    // Pixel centres lie at n + 0.5. A span from 3.6 to 4.4 gives ceil(3.1) = 4 > 3.9 and is
    // dropped, while 3.6 to 4.6 holds 4.5 and stays. The test uses the bounding box, so a thin
    // slanted triangle may pass without covering a centre.
    if (std::ceil(low.x - 0.5f) > high.x - 0.5f || std::ceil(low.y - 0.5f) > high.y - 0.5f) return;

    Queued& q = _triangles.emplace_back();
    q.texture = texture;
    q.blend = blend;
    for (int k = 0; k < 3; ++k) {
        Color32 color = corners[k].color.ToColor32();
        if (blend == BlendMode::Opaque) color.a = 255; // what it covers never shows through
        q.corners[k] = {pixels[k], color, corners[k].uv * uvs.scale + uvs.offset};
    }
    // Flipping the sign bit makes signed orders compare correctly as unsigned: -1 becomes
    // 0x7FFFFFFF and 0 becomes 0x80000000. The order fills the upper half of the key and so
    // outranks depth, whose bits are inverted to put far triangles first.
    const std::uint64_t orderBits = static_cast<std::uint32_t>(order) ^ 0x80000000u;
    _keys.push_back({orderBits << 32 | ~SortableBits(depth), static_cast<std::uint32_t>(_triangles.size() - 1)});
}

int RenderQueue::PaintSurface(const Geometry& g, const glm::mat4& localToWorld, const Material& material, UvMap& uvs) {
    // The surface spans the mesh's two widest local axes, x across and y (or z, for a surface
    // lying flat) upward, as its uvs are laid out.
    glm::vec3 lo = g.positions.front(), hi = lo;
    for (const glm::vec3& p : g.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec3 extent = hi - lo;
    const glm::mat3 axes(localToWorld);
    const float width = glm::length(axes * glm::vec3(extent.x, 0.0f, 0.0f));
    // The axis is chosen by local extent, but its length is measured after placement, so an
    // object's scale counts towards the pixels it asks for.
    const float height = glm::length(axes * (extent.y >= extent.z ? glm::vec3(0.0f, extent.y, 0.0f)
                                                                   : glm::vec3(0.0f, 0.0f, extent.z)));
    // A surface with no area has nothing to paint; -1 tells Add to go on untextured.
    if (width <= 0.0f || height <= 0.0f) return -1;

    const glm::vec3 centre = Place(localToWorld, (lo + hi) * 0.5f);
    const float pixelsPerUnit = _camera->PixelsPerUnitAt((_worldToView * (centre - _cameraPosition)).z);
    auto pixels = [&](float size) {
        return std::clamp(static_cast<int>(std::ceil(size * pixelsPerUnit)), 1, kMaxSurfacePixels);
    };
    const SurfaceAtlas::Place place = _surfaces->Reserve({pixels(width), pixels(height)});
    Image& atlas = _surfaces->Pixels();
    const PixelRoutine routine = material.GetShader().Pixel();
    const float aspect = width / height;
    const int w = place.size.x, h = place.size.y;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres with v rising upward: four rows get v = 0.875, 0.625, 0.375
            // and 0.125 from the top.
            const glm::vec2 uv((x + 0.5f) / w, 1.0f - (y + 0.5f) / h);
            atlas.Set(place.origin.x + x, place.origin.y + y, routine(material, {uv, aspect, _time}).ToColor32());
        }
    _surfaces->FinishPlace(place);

    const glm::vec2 size(_surfaces->Size());
    // The negative scale and the offset at the place's lower edge flip v. For a place at (64, 32)
    // of 16x8 pixels in a 256x256 atlas, v = 0 lands on 40/256 and v = 1 on 32/256.
    uvs.scale = glm::vec2(w, -h) / size;
    uvs.offset = glm::vec2(place.origin.x, place.origin.y + h) / size;
    // The atlas grows by becoming a new picture; triangles added before keep the old one.
    if (_atlasTexture < 0 || _textures[_atlasTexture] != _surfaces->Picture())
        _atlasTexture = TextureIndex(_surfaces->Picture());
    // Surfaces on the same atlas picture share this index, which lets neighbours in the sorted
    // order share a batch.
    return _atlasTexture;
}

void RenderQueue::SortBackToFront() {
    // Least significant byte first, each pass stable; a byte every key shares needs no pass.
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    // One walk counts all eight bytes, since reordering the keys between passes does not change
    // the counts.
    for (const SortKey& k : _keys)
        for (int digit = 0; digit < 8; ++digit) ++counts[digit][(k.key >> (digit * 8)) & 0xff];
    _sortScratch.resize(_keys.size());
    for (int digit = 0; digit < 8; ++digit) {
        auto& count = counts[digit];
        // One bucket holding every key means this byte cannot change the order. With no keys at
        // all, each pass is skipped here.
        if (std::find(count.begin(), count.end(), _keys.size()) != count.end()) continue;
        std::uint32_t start = 0;
        // Turns counts into starting positions: 3, 0, 2 become 0, 3, 3.
        for (std::uint32_t& c : count) start += std::exchange(c, start);
        // Walking forward keeps keys with equal bytes in their present order, which preserves the
        // work of the earlier passes.
        for (const SortKey& k : _keys) _sortScratch[count[(k.key >> (digit * 8)) & 0xff]++] = k;
        _keys.swap(_sortScratch);
    }
}

void RenderQueue::Finish(FramePass& pass, FrameStorage& storage) {
    SortBackToFront();
    auto& textures = storage.Current().textures;
    // Pictures already in the frame come first. With 3 there, this queue's texture 1 becomes 4.
    const int offset = static_cast<int>(textures.size());
    for (auto& picture : _textures) textures.push_back(std::move(picture));
    _textures.clear();
    FrameBatch* batch = nullptr;
    bool backdrop = true; // still among the negative sorting orders, which come first
    for (const SortKey& k : _keys) {
        const Queued& q = _triangles[k.index];
        const int texture = q.texture < 0 ? -1 : q.texture + offset;
        // The key's top bit is the flipped sign of the sorting order, so it is set from order zero
        // up.
        const bool ending = backdrop && (k.key >> 63) != 0; // the first key of order zero or more
        if (ending) {
            backdrop = false;
            pass.backdropBatches = pass.batches.size();
        }
        // Only neighbours in the sorted order are merged; joining batches further apart would
        // break back to front. The end of the backdrop forces a new batch too, so that none spans
        // both sides of the recorded count.
        if (!batch || ending || batch->texture != texture || batch->blend != q.blend)
            batch = &storage.AddBatch(pass, texture, q.blend);
        batch->vertices.insert(batch->vertices.end(), std::begin(q.corners), std::end(q.corners));
    }
    // No key of order zero or more turned up, so whatever batches the pass has all count as
    // backdrop.
    if (backdrop) pass.backdropBatches = pass.batches.size();
    _triangles.clear();
    _keys.clear();
}

} // namespace Engine
