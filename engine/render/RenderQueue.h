#pragma once
#include "engine/render/Frame.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Camera;
class Material;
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
class RenderQueue {
public:
    RenderQueue(const Camera& camera, const Lighting& lighting, float time, TextRasterizer* text);

    const Camera& GetCamera() const { return _camera; }
    glm::vec3 CameraPosition() const { return _cameraPosition; }
    /// Scene seconds, for animated looks and trails.
    float Time() const { return _time; }
    /// Text pictures; null when nothing draws text (no backend).
    TextRasterizer* Text() const { return _text; }

    /// Adds triangles placed by `localToWorld`. With no material they show their vertex colours
    /// (white without), alpha-blended.
    void Add(const Geometry& geometry, const glm::mat4& localToWorld, const Material* material,
             const DrawSettings& settings = {});

    /// Moves the sorted, grouped triangles into `pass` and their pictures onto `textures`.
    void Finish(FramePass& pass, std::vector<std::shared_ptr<const Image>>& textures);

private:
    struct Queued {
        FrameVertex corners[3];
        float depth;
        int order;
        int texture;
        BlendMode blend;
    };
    struct Corner {
        glm::vec3 view;
        glm::vec2 uv;
        Color color;
    };

    /// Cuts a triangle at the near plane, keeping z >= nearZ; answers how many corners remain (0 to 4).
    static int ClipNear(const Corner (&in)[3], float nearZ, Corner (&out)[4]);
    std::shared_ptr<const Image> PaintSurface(const Geometry& geometry, const glm::mat4& localToWorld,
                                              const Material& material) const;
    void Emit(const Corner (&corners)[3], float depth, int order, int texture, BlendMode blend);

    const Camera& _camera;
    const Lighting& _lighting;
    float _time;
    TextRasterizer* _text;
    glm::vec3 _cameraPosition;
    glm::quat _worldToView;
    std::vector<glm::vec3> _world, _view; // one submission's corners, kept to save allocations
    std::vector<Queued> _triangles;
    std::vector<std::shared_ptr<const Image>> _textures;
};

} // namespace Engine
