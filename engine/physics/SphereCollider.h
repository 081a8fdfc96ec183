#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere about the centre; the largest axis of the transform's scale scales its radius.
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    /// Finite and not negative.
    void SetRadius(float radius);

private:
    ColliderShape WorldShape(const glm::vec3& scale) const override;
    float _radius = 0.5f;
};

} // namespace Engine
