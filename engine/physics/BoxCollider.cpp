/*
 * Gives a box collider its size rule and its world geometry. A refused size leaves the old one in
 * place; an accepted one also bumps the shape version through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/SettingCheck.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!PhysicsDetail::IsFinite(size) || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        Refuse("BoxCollider", "size", "finite and not negative", PhysicsDetail::ToText(size));
        return;
    }
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape(const glm::vec3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Half of each scaled side: size (1, 2, 1) at scale (2, 1, 1) gives (1, 1, 0.5).
    shape.halfExtents = 0.5f * _size * scale;
    return shape;
}


void BoxCollider::Describe(Serialization::TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
}

} // namespace Engine
