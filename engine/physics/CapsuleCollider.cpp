/*
 * Checks and stores a capsule's radius, height and axis, and turns them into world geometry. Each
 * setter refuses a bad value before touching the field, so the old one stays, and calls
 * ShapeChanged only once the new one is stored.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/SettingCheck.h"

#include <algorithm>
#include <cmath>
#include "engine/serialization/EnumName.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        Refuse("CapsuleCollider", "radius", "finite and not negative", PhysicsDetail::ToText(radius));
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height) || height < 0.0f) {
        Refuse("CapsuleCollider", "height", "finite and not negative", PhysicsDetail::ToText(height));
        return;
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    // An enum can be cast from an int outside its names, and WorldShape uses this number as an
    // index into the scale, so it must be 0 to 2.
    const int axis = static_cast<int>(direction);
    if (axis < 0 || axis > 2) {
        Refuse("CapsuleCollider", "direction", "0 (x), 1 (y) or 2 (z)", std::to_string(axis));
        return;
    }
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape(const glm::vec3& scale) const {
    const int axis = static_cast<int>(_direction);
    // The other two axes, wrapping round. For Y and scale (2, 3, 1) they are z and x, so across is
    // 2: radius 0.5 becomes 1 and height 2 becomes 6.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = axis;
    shape.radius = _radius * across;
    shape.height = _height * scale[axis];
    return shape;
}


static auto DescribeEnum(CapsuleDirection) {
    using E = Serialization::EnumName<CapsuleDirection>;
    return std::array{E{"X", CapsuleDirection::X}, E{"Y", CapsuleDirection::Y}, E{"Z", CapsuleDirection::Z}};
}

void CapsuleCollider::Describe(Serialization::TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius).Min(0);
    type.Field("height", &CapsuleCollider::_height).Min(0);
    type.Field("direction", &CapsuleCollider::_direction);
}

} // namespace Engine
