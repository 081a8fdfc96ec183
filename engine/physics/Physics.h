#pragma once
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace Engine::Physics {

/// Colliders on `mask` layers overlapping the sphere, in the order they were enabled; see
/// PhysicsWorld::OverlapSphere for what the query sees.
std::vector<Collider*> OverlapSphere(Scene& scene, const glm::vec3& centre, float radius,
                                     LayerMask mask = LayerMask::Everything(),
                                     TriggerQuery triggers = TriggerQuery::Include);

} // namespace Engine::Physics
