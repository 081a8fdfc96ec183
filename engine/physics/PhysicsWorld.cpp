/*
 * Passes each call on to WorldImpl, which holds the Bullet simulation, so that including
 * PhysicsWorld.h does not pull in Bullet.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/WorldImpl.h"

namespace Engine {

PhysicsWorld::PhysicsWorld(Scene& scene) : _impl(std::make_unique<PhysicsDetail::WorldImpl>(scene)) {}
// Defaulted here, where WorldImpl is complete; unique_ptr cannot delete a type that is only
// forward declared.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::Gravity() const { return _impl->gravity; }
// Only stored here: SyncBody hands it to each dynamic body at the next step.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { _impl->gravity = gravity; }

void PhysicsWorld::OnPhysicsStep(float stepSeconds) { _impl->Step(stepSeconds); }

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                   TriggerQuery triggers) const {
    return _impl->OverlapSphere(centre, radius, mask, triggers);
}

void PhysicsWorld::Register(Collider& collider) { _impl->Register(collider); }
void PhysicsWorld::Unregister(Collider& collider) { _impl->Unregister(collider); }
void PhysicsWorld::Register(Rigidbody& body) { _impl->Register(body); }
void PhysicsWorld::Unregister(Rigidbody& body) { _impl->Unregister(body); }

} // namespace Engine
