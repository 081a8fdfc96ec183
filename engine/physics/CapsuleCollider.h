#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// The local axis a capsule lies along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

/// A capsule about the centre: `Height` tip to tip along `Direction`, `Radius` around it. The
/// scale along the axis scales the height, the larger of the other two the radius. A height below
/// twice the radius makes a sphere.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    /// Finite and not negative.
    void SetRadius(float radius);
    float Height() const { return _height; }
    /// Finite and not negative.
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

    static void Describe(Serialization::TypeBuilder<CapsuleCollider>& type);

private:
    ColliderShape WorldShape(const glm::vec3& scale) const override;
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

} // namespace Engine
