#include "engine/render/RenderQueue.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Bigger surfaces are painted at this size and stretched: a bar never needs more.
constexpr int kMaxSurfacePixels = 512;

} // namespace

int RenderQueue::ClipNear(const Corner (&in)[3], float nearZ, Corner (&out)[4]) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % 3];
        const bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
        if (aIn) out[count++] = a;
        if (aIn != bIn) {
            const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
            out[count++] = {a.view + (b.view - a.view) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
        }
    }
    return count;
}

RenderQueue::RenderQueue(const Camera& camera, const Lighting& lighting, float time, TextRasterizer* text)
    : _camera(camera), _lighting(lighting), _time(time), _text(text),
      _cameraPosition(camera.GetTransform().Position()),
      _worldToView(glm::inverse(camera.GetTransform().Rotation())) {}

void RenderQueue::Add(const Geometry& g, const glm::mat4& localToWorld, const Material* material,
                      const DrawSettings& settings) {
    if (g.indices.empty()) return;
    const Shader* shader = material ? &material->GetShader() : nullptr;
    const BlendMode blend = shader ? shader->Blend() : BlendMode::Alpha;
    const bool twoSided = settings.twoSided || (shader && shader->TwoSided());

    std::shared_ptr<const Image> picture = settings.texture;
    if (!picture && shader && shader->Pixel()) picture = PaintSurface(g, localToWorld, *material);
    int texture = -1;
    if (picture) {
        texture = static_cast<int>(_textures.size());
        _textures.push_back(std::move(picture));
    }
    const bool shadeFaces = texture < 0 && shader && shader->Face();

    std::vector<glm::vec3>& world = _world;
    std::vector<glm::vec3>& view = _view;
    world.resize(g.positions.size());
    view.resize(g.positions.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        world[i] = glm::vec3(localToWorld * glm::vec4(g.positions[i], 1.0f));
        view[i] = _worldToView * (world[i] - _cameraPosition);
    }
    // A mirroring placement turns every triangle over; swapping two corners turns it back.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;
    const float nearZ = _camera.NearClipPlane(), farZ = _camera.FarClipPlane();

    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        std::uint32_t index[3] = {g.indices[t], g.indices[t + 1], g.indices[t + 2]};
        if (mirrored) std::swap(index[1], index[2]);
        const glm::vec3 &a = view[index[0]], &b = view[index[1]], &c = view[index[2]];
        if (a.z < nearZ && b.z < nearZ && c.z < nearZ) continue;
        if (a.z > farZ && b.z > farZ && c.z > farZ) continue;
        const glm::vec3 viewNormal = glm::cross(b - a, c - a);
        const bool facing = glm::dot(viewNormal, -a) > 0.0f; // the camera sits at the view origin
        if (!facing && !twoSided) continue;

        Color face = Color::White();
        if (shadeFaces) {
            const glm::vec3 &wa = world[index[0]], &wb = world[index[1]], &wc = world[index[2]];
            glm::vec3 normal = glm::cross(wb - wa, wc - wa);
            if (glm::dot(normal, normal) <= 0.0f) continue;
            normal = glm::normalize(facing ? normal : -normal); // a two-sided face is lit on the side in view
            const glm::vec3 centre = (wa + wb + wc) / 3.0f;
            face = shader->Face()(*material, {normal, centre, glm::normalize(_cameraPosition - centre), _lighting});
        }

        Corner corners[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t i = index[k];
            const Color vertex = g.colors.empty() ? Color::White() : g.colors[i];
            corners[k] = {view[i], g.uvs.empty() ? glm::vec2(0.0f) : g.uvs[i], face * settings.tint * vertex};
        }
        const float depth = (a.z + b.z + c.z) / 3.0f;
        Corner clipped[4];
        const int count = ClipNear(corners, nearZ, clipped);
        for (int k = 1; k + 1 < count; ++k) {
            const Corner fan[3] = {clipped[0], clipped[k], clipped[k + 1]};
            Emit(fan, depth, settings.sortingOrder, texture, blend);
        }
    }
}

void RenderQueue::Emit(const Corner (&corners)[3], float depth, int order, int texture, BlendMode blend) {
    const float height = static_cast<float>(_camera.PixelSize().y);
    Queued q{{}, depth, order, texture, blend};
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 screen = _camera.ViewToScreenPoint(corners[k].view);
        // Screen points rise from the bottom; target pixels and textures run from the top.
        Color32 color = corners[k].color.ToColor32();
        if (blend == BlendMode::Opaque) color.a = 255; // what it covers never shows through
        q.corners[k] = {{screen.x, height - screen.y}, color, {corners[k].uv.x, 1.0f - corners[k].uv.y}};
    }
    _triangles.push_back(q);
}

std::shared_ptr<const Image> RenderQueue::PaintSurface(const Geometry& g, const glm::mat4& localToWorld,
                                                       const Material& material) const {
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
    const float height = glm::length(axes * (extent.y >= extent.z ? glm::vec3(0.0f, extent.y, 0.0f)
                                                                   : glm::vec3(0.0f, 0.0f, extent.z)));
    if (width <= 0.0f || height <= 0.0f) return nullptr;

    const glm::vec3 centre = glm::vec3(localToWorld * glm::vec4((lo + hi) * 0.5f, 1.0f));
    const float pixelsPerUnit = _camera.PixelsPerUnitAt((_worldToView * (centre - _cameraPosition)).z);
    auto pixels = [&](float size) {
        return std::clamp(static_cast<int>(std::ceil(size * pixelsPerUnit)), 1, kMaxSurfacePixels);
    };
    auto image = std::make_shared<Image>(pixels(width), pixels(height));
    const PixelRoutine routine = material.GetShader().Pixel();
    const float aspect = width / height;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) {
            const glm::vec2 uv((x + 0.5f) / image->Width(), 1.0f - (y + 0.5f) / image->Height());
            image->Set(x, y, routine(material, {uv, aspect, _time}).ToColor32());
        }
    return image;
}

void RenderQueue::Finish(FramePass& pass, std::vector<std::shared_ptr<const Image>>& textures) {
    std::stable_sort(_triangles.begin(), _triangles.end(), [](const Queued& a, const Queued& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth; // far first: nearer triangles paint over them
    });
    const int offset = static_cast<int>(textures.size());
    for (auto& picture : _textures) textures.push_back(std::move(picture));
    _textures.clear();
    for (const Queued& q : _triangles) {
        const int texture = q.texture < 0 ? -1 : q.texture + offset;
        if (pass.batches.empty() || pass.batches.back().texture != texture || pass.batches.back().blend != q.blend)
            pass.batches.push_back({texture, q.blend, {}, {}});
        auto& vertices = pass.batches.back().vertices;
        vertices.insert(vertices.end(), std::begin(q.corners), std::end(q.corners));
    }
    _triangles.clear();
}

} // namespace Engine
