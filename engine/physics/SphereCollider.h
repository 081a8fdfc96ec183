#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A sphere about the centre; the largest axis of the transform's scale scales its radius.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    /// Finite and not negative.
    void SetRadius(float radius);

    static void Describe(Serialization::TypeBuilder<SphereCollider>& type);

private:
    ColliderShape WorldShape(const glm::vec3& scale) const override;
    float _radius = 0.5f;
};

} // namespace Engine
