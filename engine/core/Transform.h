#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class Space { Self, World };

/// Position, rotation and scale of a GameObject, relative to its parent. Every object has exactly
/// one, created with it. World values are worked out from the parent chain when first asked for and
/// kept until a local value on that chain changes.
class Transform final : public Component {
public:
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Invalidate(kStaleMatrix);
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = glm::normalize(r);
        Invalidate(kStaleMatrix | kStaleRotation);
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        Invalidate(kStaleMatrix | kStaleScale);
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    /// World scale, ignoring any shear from rotated, unevenly scaled parents.
    glm::vec3 LossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    /// Euler angles in degrees (x, y, z), applied z first, then x, then y.
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    Transform* Parent() const { return _parent; }
    /// Moves this transform under `parent` (null: the scene root), keeping its world placement
    /// unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    /// A descendant by slash-separated path of names ("Arm/Blade"), or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Root();

private:
    friend class GameObject;
    friend class Scene;

    static constexpr std::uint8_t kStaleMatrix = 1, kStaleRotation = 2, kStaleScale = 4;
    static constexpr std::uint8_t kStaleAll = kStaleMatrix | kStaleRotation | kStaleScale;
    /// Marks those kept world values stale here and below. A stale value's descendants are stale
    /// too (a value is worked out from its parent's), so the walk stops where they already are.
    void Invalidate(std::uint8_t what);

    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children; // owned by their GameObjects; unlinked before they go
    // The world values as last worked out, each good while its stale bit is clear.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable std::uint8_t _stale = kStaleAll;
};

/// Quaternion from Euler angles in degrees, in the z, x, y order the transforms use.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);

} // namespace Engine
