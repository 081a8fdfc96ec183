/*
 * Creates the Bullet shape for a box, sphere or capsule whose sizes are already in world units, so
 * no Bullet scaling is set. The caller owns the result and must keep it alive while a collision
 * object or compound points to it.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include "engine/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace Engine::PhysicsDetail {

namespace {
constexpr float kMinimumSize = 1e-4f;
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return std::make_unique<btBoxShape>(ToBt(glm::max(shape.halfExtents, glm::vec3(kMinimumSize))));
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(shape.radius, kMinimumSize));
    case ColliderShape::Kind::Capsule: {
        // Clamped before the straight part is derived from it: height 2 with radius 0.5 leaves 1,
        // while height 0.8 leaves 0, which makes the capsule a sphere.
        const float radius = std::max(shape.radius, kMinimumSize);
        // Bullet measures the straight part only; ours is tip to tip.
        const float straight = std::max(shape.height - 2.0f * radius, 0.0f);
        if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
        if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
        return std::make_unique<btCapsuleShape>(radius, straight);
    }
    }
    return nullptr;
}

} // namespace Engine::PhysicsDetail
