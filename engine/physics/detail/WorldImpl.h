#pragma once
// The Bullet side of PhysicsWorld; included only by the physics module's sources.
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/SplitBroadphase.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Engine::PhysicsDetail {

struct BodyRecord;
struct ColliderRecord;

/// What every Bullet object's user pointer holds.
struct ObjectTag {
    BodyRecord* body = nullptr;         ///< the body it moves with, if any
    ColliderRecord* collider = nullptr; ///< its collider; null for a body's own object
    bool trigger = false;
};

/// One enabled collider as the simulation knows it. It outlives its component's registration until
/// the next step's update, so that nothing in Bullet changes while hooks run.
struct ColliderRecord {
    Collider* collider = nullptr; ///< null once the collider left (disabled or destroyed)
    Ref<Collider> ref;
    std::uint64_t serial = 0; ///< place in the enable order
    BodyRecord* body = nullptr; ///< the body it is part of or rides with, as built
    bool trigger = false;       ///< as built
    bool built = false;
    std::uint32_t builtVersion = 0;
    glm::vec3 builtScale{0.0f};
    btTransform local = btTransform::getIdentity(); ///< pose in its body's frame (or its Transform's), centre included
    std::unique_ptr<btCollisionShape> shape;
    /// Its own Bullet object: triggers, and solid colliders without a body. Solid colliders of a
    /// body are children of the body's compound shape instead.
    std::unique_ptr<btCollisionObject> object;
    bool objectInWorld = false;
    ObjectTag tag;
};

/// One enabled Rigidbody: a Bullet rigid body whose compound shape holds its solid colliders.
struct BodyRecord {
    Rigidbody* rigidbody = nullptr; ///< null once it left
    Ref<Rigidbody> ref;
    GameObject* owner = nullptr;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> children; ///< the compound's child i
    bool inWorld = false;
    bool rebuild = true; ///< children, kinematic flag or mass changed
    bool kinematic = false; ///< as built
    float mass = 0.0f;      ///< as built
    bool writeBack = false; ///< its Transform follows it after this step
    /// The Transform's world pose as last seen or written; anything else means code moved it.
    glm::vec3 seenPosition{std::numeric_limits<float>::quiet_NaN()};
    glm::quat seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    ObjectTag tag;
};

/// Pairs Bullet may test: never two parts of one body, never two colliders without a body, and two
/// solid colliders only when at least one is dynamic (nothing else reports solid contacts).
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// Bullet's dispatcher, except that pairs with a trigger skip the contact manifolds: a trigger
/// needs only whether its parts overlap, which a distance test answers far more cheaply than the
/// penetration solver. The overlapping parts of the current step are gathered in `triggerOverlaps`.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    explicit ContactDispatcher(btCollisionConfiguration* configuration);
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> triggerOverlaps;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void GatherTriggerOverlaps(const btCollisionObject& a, const btCollisionObject& b);
};

/// The simulation behind PhysicsWorld: records of enabled components, the Bullet world, contacts.
class WorldImpl {
public:
    explicit WorldImpl(Scene& scene);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    /// One physics step, in the order PhysicsWorld documents.
    void Step(float stepSeconds);
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                         TriggerQuery triggers);

private:
    void RetireCollider(ColliderRecord& record);
    void RetireBody(BodyRecord& body);
    void Sync(float stepSeconds);
    void SyncCollider(ColliderRecord& record);
    /// Gives a collider that only changed in size or place its new shape and pose where it is, so
    /// that its body, its broadphase entry and its pairs stay (an enemy's pulse when hit would
    /// otherwise rebuild its body at every step of it); false when it must be built anew.
    bool ChangeInPlace(ColliderRecord& record, bool reshape, const glm::vec3& scale, const btTransform& local);
    void SyncBody(BodyRecord& record, float stepSeconds);
    void RebuildBody(BodyRecord& record);
    void PlaceOwnObject(ColliderRecord& record);
    void RemoveFromWorld(ColliderRecord& record);
    void WriteBack();
    /// The step's touches, into `_touches`.
    void CollectTouches();
    BodyRecord* FindBody(GameObject& object) const;
    static ColliderRecord* Resolve(const btCollisionObject* object, int childIndex);
    static ContactParty Party(const ColliderRecord& record);

    btDefaultCollisionConfiguration _configuration;
    ContactDispatcher _dispatcher;
    SplitBroadphase _broadphase;
    PairFilter _filter;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    ContactTracker _contacts;
    std::vector<Touch> _touches; // the last step's, kept for its storage

    std::vector<std::unique_ptr<ColliderRecord>> _colliders; // enable order
    std::vector<std::unique_ptr<BodyRecord>> _bodies;        // enable order
    std::unordered_map<const GameObject*, BodyRecord*> _bodyByObject;
    std::vector<std::unique_ptr<btCollisionShape>> _oldShapes; // freed once no compound holds them
    std::uint64_t _nextSerial = 1;
    bool _boundsStale = false; // bodies moved in the step since Bullet last updated their bounds
};

} // namespace Engine::PhysicsDetail
