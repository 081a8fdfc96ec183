/*
 * Stores a sphere's radius and turns it into world-sized geometry. WorldImpl asks for WorldShape
 * when it has to rebuild the Bullet shape.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/SettingCheck.h"

#include <algorithm>
#include <cmath>
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        Refuse("SphereCollider", "radius", "finite and not negative", PhysicsDetail::ToText(radius));
        return;
    }
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape(const glm::vec3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, 3, 2) gives 1.5. WorldImpl passes absolute scale values, so a
    // mirrored object still gets a positive radius.
    shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
    return shape;
}


void SphereCollider::Describe(Serialization::TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius).Min(0);
}

} // namespace Engine
