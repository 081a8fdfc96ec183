#pragma once
#include "engine/render/Frame.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class FrameStorage;
class Material;
class SurfaceAtlas;
class TextRasterizer;

/// Triangles as a renderer hands them over: a view of positions and indices, with optional uvs
/// and vertex colours (one per position, as in Mesh).
struct Geometry {
    std::span<const glm::vec3> positions;
    std::span<const std::uint32_t> indices;
    std::span<const glm::vec2> uvs;
    std::span<const Color> colors;

    static Geometry Of(const Mesh& mesh) { return {mesh.Positions(), mesh.Indices(), mesh.Uvs(), mesh.Colors()}; }
    static Geometry Of(const Mesh::Data& data) { return {data.positions, data.indices, data.uvs, data.colors}; }
};

/// How one submission is drawn, beside its material.
struct DrawSettings {
    /// Higher orders draw over lower ones whatever their depth; equal orders sort by depth.
    int sortingOrder = 0;
    /// Draws back faces too (ribbons, text), whatever the shader says.
    bool twoSided = false;
    /// A ready picture to map by the uvs (text); the material's routine is not used then.
    std::shared_ptr<const Image> texture;
    /// Multiplies every vertex colour.
    Color tint = Color::White();
};

/// Gathers one camera's triangles for a frame: each submission is placed in camera space, its back
/// faces dropped, cut at the near plane, shaded by its material's routine, and projected; `Finish`
/// sorts them back to front (the depth test of this renderer) and groups them for drawing.
/// The render system keeps one queue for every camera and frame, so its storage lasts.
class RenderQueue {
public:
    RenderQueue() = default;
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    /// Starts a camera's triangles. Surfaces painted by shader routines go into `surfaces`, shared
    /// by every camera of the frame (null: a picture of their own each).
    void Begin(const Camera& camera, const Lighting& lighting, float time, TextRasterizer* text,
               SurfaceAtlas* surfaces);

    const Camera& GetCamera() const { return *_camera; }
    glm::vec3 CameraPosition() const { return _cameraPosition; }
    /// Scene seconds, for animated looks and trails.
    float Time() const { return _time; }
    /// Text pictures; null when nothing draws text (no backend).
    TextRasterizer* Text() const { return _text; }

    /// Adds triangles placed by `localToWorld`. With no material they show their vertex colours
    /// (white without), alpha-blended.
    void Add(const Geometry& geometry, const glm::mat4& localToWorld, const Material* material,
             const DrawSettings& settings = {});

    /// The mesh, or the coarser detail of it that stands for it at the size it has on screen when
    /// placed by `localToWorld`.
    const Mesh& DetailFor(const Mesh& mesh, const glm::mat4& localToWorld) const;

    /// Moves the sorted, grouped triangles into `pass` (its batches from `storage`) and their
    /// pictures onto the frame's textures.
    void Finish(FramePass& pass, FrameStorage& storage);

private:
    struct Queued {
        FrameVertex corners[3];
        int texture;
        BlendMode blend;
    };
    /// Sorting order, then depth far first, in one number; equal keys keep the order of adding.
    struct SortKey {
        std::uint64_t key;
        std::uint32_t index;
    };
    struct Corner {
        glm::vec3 view;
        glm::vec2 uv;
        Color color;
    };
    /// Where a submission's uvs land on its texture: uv * scale + offset, v already flipped.
    struct UvMap {
        glm::vec2 scale{1.0f, -1.0f};
        glm::vec2 offset{0.0f, 1.0f};
    };

    /// Cuts a triangle at the near plane, keeping z >= nearZ; answers how many corners remain (0 to 4).
    static int ClipNear(const Corner (&in)[3], float nearZ, Corner (&out)[4]);
    int PaintSurface(const Geometry& geometry, const glm::mat4& localToWorld, const Material& material, UvMap& uvs);
    int TextureIndex(std::shared_ptr<const Image> picture);
    void Emit(const Corner (&corners)[3], float depth, int order, int texture, BlendMode blend, const UvMap& uvs);
    void SortBackToFront();

    const Camera* _camera = nullptr;
    const Lighting* _lighting = nullptr;
    float _time = 0.0f;
    TextRasterizer* _text = nullptr;
    SurfaceAtlas* _surfaces = nullptr;
    int _atlasTexture = -1; // the atlas's place among this camera's textures, once it has one
    glm::vec3 _cameraPosition{0.0f};
    glm::mat3 _worldToView{1.0f};
    // The projection, worked out once per camera: target pixels from the top-left.
    glm::vec2 _focal{1.0f};  // pixels per unit of x / z and y / z
    glm::vec2 _centre{0.0f}; // the view axis's pixel
    float _nearZ = 0.0f, _farZ = 0.0f;

    std::vector<glm::vec3> _world, _view; // one submission's corners
    std::vector<Queued> _triangles;
    std::vector<SortKey> _keys, _sortScratch;
    std::vector<std::shared_ptr<const Image>> _textures;
};

} // namespace Engine
