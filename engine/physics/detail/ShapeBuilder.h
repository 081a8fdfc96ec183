#pragma once
#include "engine/physics/Collider.h"

#include <memory>

class btCollisionShape;

namespace Engine::PhysicsDetail {

/// The Bullet shape for a collider's world-sized geometry. Sizes are kept a hair above zero so that
/// a flat or empty shape stays well formed.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape);
/// Gives `built` the geometry of `shape`, exactly as BuildShape would make it, when it is of the
/// type that needs; false, leaving it as it was, when it is not.
bool ReshapeInPlace(btCollisionShape& built, const ColliderShape& shape);

} // namespace Engine::PhysicsDetail
