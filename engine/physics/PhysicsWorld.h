#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/core/ObjectFwd.h"
#include "engine/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Rigidbody;
namespace PhysicsDetail {
class WorldImpl;
}

/// Whether a query reports trigger colliders.
enum class TriggerQuery { Include, Ignore };

/// The rigid-body simulation of one scene (`scene.System<PhysicsWorld>()`). Each physics step of the
/// frame it, in order:
///   1. clears the step's contact events;
///   2. brings the simulation up to date: bodies and colliders enabled, disabled or destroyed since
///      the last step join or leave, shapes follow their settings and scale, bodies follow
///      Transforms moved by code, then the pending MovePosition/MoveRotation, velocities and forces;
///   3. advances the simulation by exactly one step;
///   4. writes dynamic (and moved kinematic) bodies' poses back to their Transforms;
///   5. reports contacts: exits first, then enters, each pair in the order its colliders were
///      enabled, each to the earlier collider's object(s) first. A pair reaches a collider's object
///      and, if different, its Rigidbody's object, while each is alive and active.
///
/// Triggers report against any collider with a Rigidbody; solid pairs report only when at least one
/// side is dynamic. Bodies and colliders are added to and removed from the simulation only in
/// step 2, so contact hooks may enable, disable, create and destroy freely.
class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World units per second squared; (0, -9.81, 0) unless set.
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    void OnPhysicsStep(float stepSeconds) override;

    /// Colliders on `mask` layers overlapping the sphere, in the order they were enabled. The query
    /// sees the world as the last step left it: colliders enabled or moved since then are not seen
    /// where they are now until the next step.
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                         TriggerQuery triggers) const;

private:
    friend class Collider;
    friend class Rigidbody;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    std::unique_ptr<PhysicsDetail::WorldImpl> _impl;
};

} // namespace Engine
