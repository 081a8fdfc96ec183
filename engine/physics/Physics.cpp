/*
 * Forwards the query to the PhysicsWorld held by the given scene, so callers need not fetch that
 * system themselves.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"

namespace Engine::Physics {

std::vector<Collider*> OverlapSphere(Scene& scene, const glm::vec3& centre, float radius, LayerMask mask,
                                     TriggerQuery triggers) {
    return scene.System<PhysicsWorld>().OverlapSphere(centre, radius, mask, triggers);
}

} // namespace Engine::Physics
