#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// What a camera does to the picture before it draws.
enum class CameraClearFlags {
    SolidColor, // fills it with the background colour
    DepthOnly,  // keeps what earlier cameras drew and draws over it
};

/// A perspective view from its object's transform, looking along the transform's forward (+z)
/// with its up (+y) up. Screen points are in pixels of the phone frame, from its bottom-left
/// corner, with z the distance in front of the camera along its forward.
class Camera final : public Component {
public:
    /// The portrait 9:16 phone frame, in the pixels screen points are measured in.
    static constexpr glm::ivec2 kDefaultPixelSize{540, 960};

    /// Vertical field of view in degrees (kept within 1..179).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    /// Both planes in front of the camera, far beyond near; other values are refused (logged).
    void SetClipPlanes(float nearPlane, float farPlane);

    const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    /// Cameras draw in rising depth: a later one draws over an earlier one.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// The layers whose renderers it draws (a bit per layer, Layers::Mask).
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

    /// The size of the picture it draws; the renderer sets it to the target's size.
    glm::ivec2 PixelSize() const { return _pixelSize; }
    void SetPixelSize(glm::ivec2 size);
    float Aspect() const { return static_cast<float>(_pixelSize.x) / static_cast<float>(_pixelSize.y); }

    /// Camera space: x right, y up, z forward (the depth in front of the camera).
    glm::vec3 WorldToViewPoint(const glm::vec3& world) const;
    /// The screen point (x, y from the bottom-left) of a point in camera space; the depth must
    /// not be 0 (a point behind the camera comes out mirrored, as it does in any pinhole view).
    glm::vec2 ViewToScreenPoint(const glm::vec3& view) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// The world point at screen (x, y) and depth z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    /// How many pixels one world unit spans, upright, at a depth in front of the camera.
    float PixelsPerUnitAt(float depth) const;

    /// The enabled camera tagged "MainCamera" that comes first in the scene, else the first
    /// enabled camera, else null.
    static Camera* Main(const Scene& scene);

    /// Documents give the field of view, clip planes, background colour and depth.
    static void Describe(Serialization::TypeBuilder<Camera>& type);

private:
    float FocalLength() const; // 1 / tan(fov / 2)

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.15f, 0.2f, 0.16f, 1.0f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = 0.0f;
    std::uint32_t _cullingMask = Layers::kEverything;
    glm::ivec2 _pixelSize = kDefaultPixelSize;
};

} // namespace Engine
