#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <type_traits>
#include <typeinfo>

namespace Engine::PhysicsDetail {

namespace {

constexpr float kMinimumSize = 1e-4f;

// Calls `make(type, arguments...)` with the Bullet shape type `shape` needs and its constructor's
// arguments, and returns what it returns.
template <class Make>
auto WithShapeType(const ColliderShape& shape, Make&& make) {
    if (shape.kind == ColliderShape::Kind::Sphere)
        return make(std::type_identity<btSphereShape>{}, std::max(shape.radius, kMinimumSize));
    if (shape.kind == ColliderShape::Kind::Capsule) {
        const float radius = std::max(shape.radius, kMinimumSize);
        // Bullet measures the straight part only; ours is tip to tip.
        const float straight = std::max(shape.height - 2.0f * radius, 0.0f);
        if (shape.axis == 0) return make(std::type_identity<btCapsuleShapeX>{}, radius, straight);
        if (shape.axis == 2) return make(std::type_identity<btCapsuleShapeZ>{}, radius, straight);
        return make(std::type_identity<btCapsuleShape>{}, radius, straight);
    }
    return make(std::type_identity<btBoxShape>{}, ToBt(glm::max(shape.halfExtents, glm::vec3(kMinimumSize))));
}

} // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape) {
    return WithShapeType(shape, [](auto type, auto... arguments) -> std::unique_ptr<btCollisionShape> {
        return std::make_unique<typename decltype(type)::type>(arguments...);
    });
}

bool ReshapeInPlace(btCollisionShape& built, const ColliderShape& shape) {
    return WithShapeType(shape, [&](auto type, auto... arguments) {
        using Shape = typename decltype(type)::type;
        if (typeid(built) != typeid(Shape)) return false;
        static_cast<Shape&>(built) = Shape(arguments...); // exactly what BuildShape would make
        return true;
    });
}

} // namespace Engine::PhysicsDetail
