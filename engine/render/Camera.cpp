/*
 * Projects points between world, camera and screen space with a pinhole model. World points go
 * through camera space to pixels; ScreenToWorldPoint runs the same steps backwards, and rays are
 * built from it. Both directions share the focal length, aspect and pixel size, so a change to one
 * formula needs its inverse changed too.
 */
#include "engine/render/Camera.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

namespace {
// Keeps a depth away from 0 so that projecting never divides by it.
float SafeDepth(float z) {
    // The sign is kept so a point just behind the camera still comes out mirrored; exactly 0
    // counts as in front.
    constexpr float kTiny = 1e-6f;
    return std::abs(z) < kTiny ? (z < 0.0f ? -kTiny : kTiny) : z;
}
} // namespace

void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Written as negated comparisons so that NaN is refused as well.
    if (!(nearPlane > 0.0f) || !(farPlane > nearPlane)) {
        Log::Error("The camera on \"" + Name() + "\" needs 0 < near < far; kept " + std::to_string(_near) + " and " +
                   std::to_string(_far) + ".");
        return;
    }
    _near = nearPlane;
    _far = farPlane;
}

// At least one pixel each way, since Aspect divides by the height and ScreenToWorldPoint by both.
void Camera::SetPixelSize(glm::ivec2 size) { _pixelSize = glm::max(size, glm::ivec2(1)); }

float Camera::FocalLength() const { return 1.0f / std::tan(glm::radians(_fieldOfView) * 0.5f); }

glm::vec3 Camera::WorldToViewPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    // Undoes the position, then the rotation; the transform's scale plays no part.
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

glm::vec2 Camera::ViewToScreenPoint(const glm::vec3& view) const {
    const float f = FocalLength();
    const float z = SafeDepth(view.z);
    // At 60 degrees the focal length is about 1.732, so a point 1 up and 10 ahead has y = 0.173,
    // which is pixel 563 of 960.
    const glm::vec2 ndc(f / Aspect() * view.x / z, f * view.y / z);
    return (ndc * 0.5f + 0.5f) * glm::vec2(_pixelSize);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 view = WorldToViewPoint(world);
    // Returns the true depth, not the one nudged away from 0 for the division.
    return {ViewToScreenPoint(view), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float f = FocalLength();
    const glm::vec2 ndc = glm::vec2(screen) / glm::vec2(_pixelSize) * 2.0f - 1.0f;
    // Offsets from the centre grow with depth, so a depth of 0 gives the camera's own position for
    // every pixel.
    const glm::vec3 view(ndc.x * Aspect() / f * screen.z, ndc.y / f * screen.z, screen.z);
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Two points on the same pixel, one unit of depth apart, give the direction. Away from the
    // centre they are more than one unit apart, hence the normalising.
    const glm::vec3 origin = ScreenToWorldPoint({screen, _near});
    const glm::vec3 further = ScreenToWorldPoint({screen, _near + 1.0f});
    return {origin, glm::normalize(further - origin)};
}

float Camera::PixelsPerUnitAt(float depth) const {
    // Depths nearer than the near plane, or behind the camera, count as the near plane, so the
    // result stays finite. For 960 pixels, 60 degrees and depth 10 it is about 83.
    return 0.5f * static_cast<float>(_pixelSize.y) * FocalLength() / std::max(depth, _near);
}

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        // A tagged camera wins at once, even after untagged ones; the first of those is only the
        // fallback.
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}


// Clear flags, culling mask and pixel size are not fields here, so they keep their defaults until
// code sets them.
void Camera::Describe(Serialization::TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView).Above(0).Max(179);
    type.Field("nearClipPlane", &Camera::_near).Above(0);
    type.Field("farClipPlane", &Camera::_far).Above(0);
    type.Field("backgroundColor", &Camera::_background);
    type.Field("depth", &Camera::_depth);
}

} // namespace Engine
