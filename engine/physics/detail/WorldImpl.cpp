/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world, steps it and carries the
 * results back. Registering a component only makes a record; the Bullet objects are built, changed
 * and removed in Sync at the start of the next Step. After the simulation, WriteBack copies poses
 * and velocities to the components, and CollectTouches turns trigger overlaps and contact points
 * into touches for `_contacts`. A solid collider under a body is a child of that body's compound,
 * while a trigger or a collider without a body has a collision object of its own. Tags in the
 * Bullet user pointers lead from either kind back to the records.
 */
#include "engine/physics/detail/WorldImpl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/SettingCheck.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsDetail {

namespace {

// Solid contacts count from this separation on, so that a body resting on another does not flicker
// between touching and not as the solver settles it.
constexpr float kContactOffset = 0.01f;
// One value for all bodies: a Rigidbody's own `_drag` slows only its linear motion.
constexpr float kAngularDrag = 0.05f;

// SyncCollider and RebuildBody put the tag in the user pointer. An object without one, such as the
// probe in OverlapSphere, gives null.
const ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

// Bullet damps by (1 - d)^dt per step; ours divides the velocity by (1 + drag * dt).
float DampingFor(float drag, float stepSeconds) {
    // Solving (1 - d)^dt = 1 / (1 + drag * dt) for d gives this. With drag 1 and a step of 0.02, d
    // = 1 - 1.02^-50, about 0.63, and 0.37^0.02 is about 0.98, which is 1 / 1.02.
    return drag <= 0.0f ? 0.0f : 1.0f - std::pow(1.0f + drag * stepSeconds, -1.0f / stepSeconds);
}

glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
           glm::scale(glm::mat4(1.0f), t.LocalScale());
}

// The collider's pose in its body's (unscaled) frame, built from local values only so that it stays
// bit-identical while the body moves.
btTransform PoseInBody(const Transform& body, const Transform& t, const glm::vec3& centre) {
    glm::mat4 chain(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // `body` must be `t` itself or one of its ancestors, as FindBody ensures; otherwise the walk
    // runs past the root. The body's own transform is left out, so a collider on the body's object
    // gets the identity here.
    for (const Transform* at = &t; at != &body; at = at->Parent()) {
        chain = LocalMatrix(*at) * chain;
        rotation = at->LocalRotation() * rotation;
    }
    rotation = glm::normalize(rotation);
    // The Bullet frame has no scale, so the body's scale goes into the offset: a child at local x
    // = 1 under a body scaled by 2 lands at x = 2. A centre of 0.5 on that unscaled child adds 0.5
    // * 2, giving 3.
    const glm::vec3 origin = body.LossyScale() * glm::vec3(chain[3]);
    return ToBt(origin + rotation * (t.LossyScale() * centre), rotation);
}

// An object in this state is never put to sleep. That matters because applying a force or setting
// a velocity does not wake a sleeping Bullet body.
void KeepAwake(btCollisionObject& object) { object.forceActivationState(DISABLE_DEACTIVATION); }

// Calls `visit(shape, world pose, record)` for each collider part of a Bullet object: the object's
// own collider, or each child of a body's compound.
template <class Visit>
void ForEachPart(const btCollisionObject& object, Visit&& visit) {
    const ObjectTag* tag = TagOf(&object);
    // The collider is tested first because a trigger on a body has both pointers set in its tag.
    // Callers must pass an object that has a tag.
    if (tag->collider) {
        visit(static_cast<const btConvexShape*>(object.getCollisionShape()), object.getWorldTransform(), tag->collider);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
    // The child index serves both lists, which works because RebuildBody fills the compound and
    // `children` in step.
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        visit(static_cast<const btConvexShape*>(compound->getChildShape(i)),
              object.getWorldTransform() * compound->getChildTransform(i), tag->body->children[i]);
}

// Touching counts. The distance test measures the shapes without their margins (a sphere is its
// centre, a capsule its segment), so the margins are added back here.
bool PartsOverlap(const btConvexShape* a, const btTransform& poseA, const btConvexShape* b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // True means that the cores are apart. Two spheres of radius 0.5 with centres 1.0 apart
    // measure 1.0, equal to their margins together, and so touch. False means that the cores
    // overlap or that the solver gave up, and the latter counts as no touch.
    if (btGjkEpaSolver2::Distance(a, poseA, b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return result.distance <= a->getMargin() + b->getMargin();
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

} // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&ContactDispatcher::NearCallback);
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ObjectTag* tagA = TagOf(a);
    const ObjectTag* tagB = TagOf(b);
    // Trigger pairs skip Bullet's contact algorithms altogether, so they leave no manifold and
    // push nothing; CollectTouches reads them from `triggerOverlaps` instead. The downcast holds
    // because only ContactDispatcher's constructor installs this callback.
    if (tagA && tagB && (tagA->trigger || tagB->trigger))
        static_cast<ContactDispatcher&>(dispatcher).GatherTriggerOverlaps(*a, *b);
    else
        defaultNearCallback(pair, dispatcher, info);
}

void ContactDispatcher::GatherTriggerOverlaps(const btCollisionObject& a, const btCollisionObject& b) {
    ForEachPart(a, [&](const btConvexShape* shapeA, const btTransform& poseA, ColliderRecord* recordA) {
        ForEachPart(b, [&](const btConvexShape* shapeB, const btTransform& poseB, ColliderRecord* recordB) {
            if (PartsOverlap(shapeA, poseA, shapeB, poseB)) triggerOverlaps.emplace_back(recordA, recordB);
        });
    });
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ObjectTag* a = TagOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = TagOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return true;
    // Two colliders without a body are dropped here even if one is a trigger, so a trigger needs a
    // body on at least one side to notice anything.
    if (a->body == b->body) return false; // the same body, or both without one
    if (a->trigger || b->trigger) return true;
    // Solid pairs need a dynamic body on one side: kinematic against kinematic or against static
    // is refused. The answer is taken when the pair is added, so a body whose kind changes has to
    // leave the world and enter it again.
    return (a->body && !a->body->kinematic) || (b->body && !b->body->kinematic);
}

WorldImpl::WorldImpl(Scene& scene)
    : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
      _contacts(scene) {
    // Installed before any object enters, since pairs are filtered as they are made.
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    _world.setGravity(btVector3(0, 0, 0)); // each body gets its own gravity, see SyncBody
}

WorldImpl::~WorldImpl() {
    for (auto& record : _colliders) {
        if (record->collider) {
            // The component may outlive this world; with its pointers cleared, a later Unregister
            // finds no record and does nothing.
            record->collider->_record = nullptr;
            record->collider->_world = nullptr;
        }
        // Objects leave the world while their records still own them and their shapes, before the
        // members are destroyed.
        if (record->objectInWorld) _world.removeCollisionObject(record->object.get());
    }
    for (auto& record : _bodies) {
        if (record->rigidbody) {
            record->rigidbody->_record = nullptr;
            record->rigidbody->_world = nullptr;
        }
        if (record->inWorld) _world.removeRigidBody(record->body.get());
    }
}

void WorldImpl::Register(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->ref = Ref<Collider>(collider);
    // Serials only grow, and a collider that is registered again gets a new one. They order the
    // two sides of a touch and the results of OverlapSphere.
    record->serial = _nextSerial++;
    // The tag and the component keep raw pointers to the record. It lives on the heap, so growth
    // of `_colliders` does not move it.
    record->tag.collider = record.get();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
}

void WorldImpl::Unregister(Collider& collider) {
    if (collider._record) RetireCollider(*collider._record);
}

void WorldImpl::Register(Rigidbody& body) {
    GameObject& owner = body.GetGameObject();
    // The refused component gets no record, so its own Unregister later has no effect on the first
    // one.
    if (_bodyByObject.contains(&owner)) {
        Log::Error("Rigidbody on \"" + owner.Name() + "\": the object already has a Rigidbody; this one is ignored");
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    record->ref = Ref<Rigidbody>(body);
    record->owner = &owner;
    record->tag.body = record.get();
    body._record = record.get();
    _bodyByObject[&owner] = record.get();
    _bodies.push_back(std::move(record));
}

void WorldImpl::Unregister(Rigidbody& body) {
    if (body._record) RetireBody(*body._record);
}

void WorldImpl::RetireCollider(ColliderRecord& record) {
    record.collider->_record = nullptr;
    // The record itself stays in `_colliders` until the next Sync, since a body's compound may
    // still point at its shape.
    record.collider = nullptr;
    // Last: the exits may run hooks at once, and those may enable the collider again.
    _contacts.EndPairsOf(record.serial);
}

void WorldImpl::RetireBody(BodyRecord& record) {
    record.rigidbody->_record = nullptr;
    record.rigidbody = nullptr;
    if (auto it = _bodyByObject.find(record.owner); it != _bodyByObject.end() && it->second == &record)
        _bodyByObject.erase(it);
}

// The nearest body at or above the object owns it, and null means that the collider stands alone.
// A retired body has left the map and is passed over.
BodyRecord* WorldImpl::FindBody(GameObject& object) const {
    for (Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto it = _bodyByObject.find(&t->GetGameObject()); it != _bodyByObject.end()) return it->second;
    return nullptr;
}

void WorldImpl::Step(float stepSeconds) {
    // Has to come before Sync, which may retire colliders and so end pairs that belong to this
    // step's contacts.
    _contacts.BeginStep();
    _dispatcher.triggerOverlaps.clear();
    Sync(stepSeconds);
    // With zero substeps Bullet takes the given time as one single step instead of cutting it into
    // fixed ones.
    _world.stepSimulation(stepSeconds, 0, stepSeconds);
    _boundsStale = true;
    WriteBack();
    CollectTouches();
    _contacts.EndStep(_touches);
}

void WorldImpl::Sync(float stepSeconds) {
    // Components destroyed since their last hook are still registered (their OnDisable comes at the
    // end of the frame): they leave now, and their exits go out with this step's contacts.
    for (auto& record : _bodies)
        if (record->rigidbody && !record->ref.Alive()) RetireBody(*record);
    for (auto& record : _colliders)
        if (record->collider && !record->ref.Alive()) RetireCollider(*record);

    // Retired bodies are not rebuilt below, and their records are erased at the end, so they must
    // leave the world first.
    for (auto& record : _bodies)
        if (!record->rigidbody && record->inWorld) {
            _world.removeRigidBody(record->body.get());
            record->inWorld = false;
        }
    // Colliders come before bodies because they decide which bodies need a rebuild. After this
    // loop no live collider refers to a retired body, which lets the body records be erased below.
    for (auto& record : _colliders) {
        if (record->collider) {
            SyncCollider(*record);
            continue;
        }
        RemoveFromWorld(*record);
        if (record->body && !record->trigger) record->body->rebuild = true;
        // Kept until the end of Sync: the body's present compound holds a raw pointer to this
        // shape until SyncBody replaces it.
        if (record->shape) _oldShapes.push_back(std::move(record->shape));
    }
    for (auto& record : _bodies)
        if (record->rigidbody) SyncBody(*record, stepSeconds);
    // After the bodies, since a trigger on a body is placed from the pose SyncBody has just given
    // it.
    for (auto& record : _colliders)
        if (record->collider && record->object) PlaceOwnObject(*record);

    // Every compound has been rebuilt from live colliders: nothing refers to these any more.
    std::erase_if(_colliders, [](const auto& record) { return !record->collider; });
    std::erase_if(_bodies, [](const auto& record) { return !record->rigidbody; });
    _oldShapes.clear();
}

void WorldImpl::RemoveFromWorld(ColliderRecord& record) {
    if (!record.objectInWorld) return;
    _world.removeCollisionObject(record.object.get());
    record.objectInWorld = false;
}

void WorldImpl::SyncCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    Transform& transform = collider.GetTransform();
    BodyRecord* body = FindBody(collider.GetGameObject());
    const bool trigger = collider.IsTrigger();
    // Mirroring does not turn a size negative, while the centre keeps the sign: scale -2 with
    // centre 1 gives size factor 2 and offset -2.
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    const btTransform local = body ? PoseInBody(body->owner->GetTransform(), transform, collider.Center())
                                   : btTransform(btQuaternion::getIdentity(), ToBt(transform.LossyScale() * collider.Center()));

    // `reshape` means that the geometry differs, `rehome` that the collider changes its body or
    // its kind, or has not been built yet. If neither holds and the local pose is equal, the usual
    // case in a step, there is nothing to do.
    const bool reshape = !record.shape || record.builtVersion != collider._shapeVersion || record.builtScale != scale;
    const bool rehome = !record.built || body != record.body || trigger != record.trigger;
    const bool moved = !(local == record.local);
    if (!reshape && !rehome && !moved) return;
    // The object, its proxy and its pairs stay in the world on this path. A change of home is
    // excluded, since it needs a different kind of object.
    if (!rehome && ChangeInPlace(record, reshape, scale, local)) {
        record.builtVersion = collider._shapeVersion;
        record.builtScale = scale;
        record.local = local;
        return;
    }

    // The body that loses the part and the one that gains it are both marked, and SyncBody acts on
    // the mark later in the same Sync. `record.body` may be retired by now, but its record still
    // exists.
    if (record.built && record.body && !record.trigger) record.body->rebuild = true;
    if (body && !trigger) body->rebuild = true;
    if (reshape) {
        if (record.shape) _oldShapes.push_back(std::move(record.shape));
        record.shape = BuildShape(collider.WorldShape(scale));
        record.builtVersion = collider._shapeVersion;
        record.builtScale = scale;
    }
    if (reshape || rehome) {
        RemoveFromWorld(record);
        record.object.reset();
        // A solid part of a body ends up with no object of its own. The new object enters the
        // world only in PlaceOwnObject, once its tag and pose are set.
        if (!body || trigger) {
            record.object = std::make_unique<btCollisionObject>();
            record.object->setCollisionShape(record.shape.get());
            // A trigger on a body is moved along each step, hence kinematic rather than static.
            int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            record.object->setCollisionFlags(flags);
            record.object->setUserPointer(&record.tag);
            KeepAwake(*record.object);
        }
    }
    record.body = body;
    record.trigger = trigger;
    record.tag.body = body;
    record.tag.trigger = trigger;
    record.local = local;
    record.built = true;
}

bool WorldImpl::ChangeInPlace(ColliderRecord& record, bool reshape, const glm::vec3& scale, const btTransform& local) {
    const bool part = record.body && !record.trigger;
    // A dynamic body's mass is spread over its parts: it is rebuilt to weigh them again.
    if (part && (!record.body->kinematic || record.body->rebuild || !record.body->inWorld)) return false;
    if (reshape && (!record.shape || !ReshapeInPlace(*record.shape, record.collider->WorldShape(scale)))) return false;
    if (part) {
        const auto& children = record.body->children;
        const auto at = std::find(children.begin(), children.end(), &record);
        if (at == children.end()) return false;
        // Needed even when only the size changed: the call also makes the compound recompute its
        // bounds from its children.
        record.body->shape->updateChildTransform(static_cast<int>(at - children.begin()), local);
    }
    return true;
}

void WorldImpl::RebuildBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    // The filter group and the accepted pairs are fixed on entry, so the body must be out of the
    // world while its kind and shape change.
    if (record.inWorld) {
        _world.removeRigidBody(record.body.get());
        record.inWorld = false;
    }
    auto compound = std::make_unique<btCompoundShape>();
    record.children.clear();
    // Relies on SyncCollider having run for all live colliders, so that their `body`, `local` and
    // `shape` are current.
    for (auto& collider : _colliders)
        if (collider->collider && collider->body == &record && !collider->trigger) {
            compound->addChildShape(collider->local, collider->shape.get());
            record.children.push_back(collider.get());
        }

    const bool kinematic = rigidbody._isKinematic;
    const float mass = kinematic ? 0.0f : rigidbody._mass;
    btVector3 inertia(0, 0, 0);
    // Without parts the inertia stays zero, which Bullet takes as a body that torques cannot turn.
    if (!kinematic && compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
    if (!record.body) {
        // There is no motion state: SyncBody and WriteBack pass poses directly.
        record.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound.get(), inertia));
        record.body->setUserPointer(&record.tag);
        // Keeps addRigidBody from replacing the gravity SyncBody sets with the world's, which is
        // zero.
        record.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    } else {
        // The btRigidBody is reused, so its pose and velocity survive the rebuild.
        record.body->setCollisionShape(compound.get());
        record.body->setMassProps(mass, inertia);
    }
    // setMassProps marks a massless body static; a kinematic one must stay movable.
    int flags = record.body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    record.body->setCollisionFlags(flags);
    // setMassProps sets only the local inertia; this brings the world-space tensor in line with
    // it.
    record.body->updateInertiaTensor();
    KeepAwake(*record.body);
    record.shape = std::move(compound); // the old compound left the world with the body above

    // Must be set before addRigidBody, because the pair filter reads it while the body enters the
    // world.
    record.kinematic = kinematic;
    // The component's mass, not the zero used for a kinematic body: SyncBody compares against it
    // and would otherwise rebuild such a body every step.
    record.mass = rigidbody._mass;
    record.rebuild = false;
    const int group = kinematic ? SplitBroadphase::kKinematicGroup : btBroadphaseProxy::DefaultFilter;
    _world.addRigidBody(record.body.get(), group, btBroadphaseProxy::AllFilter);
    record.inWorld = true;
}

void WorldImpl::SyncBody(BodyRecord& record, float stepSeconds) {
    Rigidbody& rigidbody = *record.rigidbody;
    if (record.kinematic != rigidbody._isKinematic || record.mass != rigidbody._mass) record.rebuild = true;
    if (record.rebuild) RebuildBody(record);
    btRigidBody& body = *record.body;

    const Transform& transform = record.owner->GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (position != record.seenPosition || rotation != record.seenRotation) { // moved by code: teleport
        const btTransform pose = ToBt(position, rotation);
        body.setWorldTransform(pose);
        // With both poses equal, a kinematic body gets no velocity from the jump.
        body.setInterpolationWorldTransform(pose);
        record.seenPosition = position;
        record.seenRotation = rotation;
    }

    // A dynamic body is written back after each step, a kinematic one only after a requested move;
    // otherwise its Transform is what sets the pose.
    record.writeBack = !record.kinematic;
    if (rigidbody._movePosition || rigidbody._moveRotation) {
        // Starts from the current pose, so a request for only a position keeps the rotation, and
        // the reverse. For a kinematic body, a move of 0.1 in a step of 0.02 becomes a velocity of
        // 5.
        btTransform target = body.getWorldTransform();
        if (rigidbody._movePosition) target.setOrigin(ToBt(*rigidbody._movePosition));
        if (rigidbody._moveRotation) target.setRotation(ToBt(*rigidbody._moveRotation));
        body.setWorldTransform(target);
        // A kinematic body keeps its last pose as the step's start, so Bullet gives it the
        // velocity of the move; a dynamic one is simply placed.
        if (!record.kinematic) body.setInterpolationWorldTransform(target);
        rigidbody._movePosition.reset();
        rigidbody._moveRotation.reset();
        record.writeBack = true;
    }
    if (record.kinematic) return;

    // Only a velocity set by code is sent; otherwise the one Bullet kept from the last step goes
    // on.
    if (rigidbody._velocityChanged) {
        body.setLinearVelocity(ToBt(rigidbody._velocity));
        body.setAngularVelocity(ToBt(rigidbody._angularVelocity));
        rigidbody._velocityChanged = false;
    }
    body.setGravity(rigidbody._useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    // The conversion depends on the step length, so it is redone each step.
    body.setDamping(DampingFor(rigidbody._drag, stepSeconds), DampingFor(kAngularDrag, stepSeconds));
    if (rigidbody._force != glm::vec3(0.0f)) {
        // Bullet clears its forces at the end of stepSimulation, and the component's sum is
        // emptied here, so a force acts for one step.
        body.applyCentralForce(ToBt(rigidbody._force));
        rigidbody._force = glm::vec3(0.0f);
    }
}

void WorldImpl::PlaceOwnObject(ColliderRecord& record) {
    btTransform pose;
    if (record.body) {
        pose = record.body->body->getWorldTransform() * record.local;
    } else {
        const Transform& transform = record.collider->GetTransform();
        pose = ToBt(transform.Position(), transform.Rotation()) * record.local;
    }
    record.object->setWorldTransform(pose);
    record.object->setInterpolationWorldTransform(pose);
    // Entered only after it is placed, as Bullet takes the first bounds from the current pose.
    if (!record.objectInWorld) {
        // The default group holds even for a trigger on a kinematic body. It thus stays out of the
        // kinematic tree, and its pairs with kinematic bodies are still found.
        _world.addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        record.objectInWorld = true;
    }
}

void WorldImpl::WriteBack() {
    for (auto& record : _bodies) {
        if (!record->rigidbody || !record->inWorld || !record->writeBack) continue;
        const btRigidBody& body = *record->body;
        Transform& transform = record->owner->GetTransform();
        transform.SetPositionAndRotation(ToGlm(body.getWorldTransform().getOrigin()),
                                         ToGlm(body.getWorldTransform().getRotation()));
        // Read back from the Transform rather than taken from Bullet: conversion through a parent
        // can change the last bits, and the exact comparison in SyncBody would then see a
        // teleport.
        record->seenPosition = transform.Position();
        record->seenRotation = transform.Rotation();
        if (!record->kinematic) {
            record->rigidbody->_velocity = ToGlm(body.getLinearVelocity());
            record->rigidbody->_angularVelocity = ToGlm(body.getAngularVelocity());
        }
    }
}

ColliderRecord* WorldImpl::Resolve(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = TagOf(object);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    // The index counts only for compounds; a contact point may carry a value that names no child,
    // such as -1.
    if (!tag->body || childIndex < 0 || childIndex >= static_cast<int>(tag->body->children.size())) return nullptr;
    return tag->body->children[childIndex];
}

ContactParty WorldImpl::Party(const ColliderRecord& record) {
    return {record.serial, record.ref, record.body ? record.body->ref : Ref<Rigidbody>()};
}

void WorldImpl::CollectTouches() {
    std::vector<Touch>& touches = _touches;
    touches.clear();
    for (auto [a, b] : _dispatcher.triggerOverlaps) {
        if (!a->collider || !b->collider) continue;
        // Bullet may give the two sides in either order; sorting by serial gives the same pair the
        // same low and high each step.
        const bool aFirst = a->serial < b->serial;
        Touch touch;
        touch.low = Party(aFirst ? *a : *b);
        touch.high = Party(aFirst ? *b : *a);
        touch.trigger = true;
        touches.push_back(touch);
    }
    const int manifolds = _dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* a = Resolve(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = Resolve(manifold->getBody1(), point.m_index1);
            // Bullet keeps points that are slightly apart, so the distance decides: 0.008 counts
            // as touching, 0.02 does not.
            if (!a || !b || !a->collider || !b->collider || point.getDistance() > kContactOffset) continue;
            // Bullet's normal points from body 1 toward body 0.
            const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
            const bool aFirst = a->serial < b->serial;
            Touch touch;
            touch.low = Party(aFirst ? *a : *b);
            touch.high = Party(aFirst ? *b : *a);
            touch.point = ToGlm((point.m_positionWorldOnA + point.m_positionWorldOnB) * btScalar(0.5));
            // The result points toward the low side. If a has serial 7 and b has 3, b is low while
            // Bullet's normal points at a, so it is flipped. Each contact point gives its own
            // touch, so one pair can appear several times.
            touch.normal = aFirst ? normal : -normal;
            touch.separation = point.getDistance();
            touches.push_back(touch);
        }
    }
}

std::vector<Collider*> WorldImpl::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                TriggerQuery triggers) {
    if (!IsFinite(centre) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Error("OverlapSphere: the centre must be finite and the radius finite and not negative, got centre " +
                   ToText(centre) + " and radius " + ToText(radius) + "; nothing is found");
        return {};
    }
    if (_boundsStale) { // the step moved bodies after it last bounded them
        _world.updateAabbs();
        _boundsStale = false;
    }
    // A radius of zero is allowed and works as a tiny sphere. The query sees the poses of the last
    // step: a Transform moved or a collider registered since then counts only after the next one.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));

    struct Collect final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        bool ignoreTriggers = false;
        std::vector<ColliderRecord*> found;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const ObjectTag* tag = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return tag && !(ignoreTriggers && tag->trigger);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                 const btCollisionObjectWrapper* wrap1, int, int index1) override {
            // Bullet may put the probe on either side, and the child index must be taken from the
            // side of the other object.
            const bool probeFirst = wrap0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
            if (point.getDistance() <= 0.0f)
                if (ColliderRecord* record = Resolve(other, probeFirst ? index1 : index0)) found.push_back(record);
            return 0;
        }
    } collect;
    collect.probe = &probe;
    collect.ignoreTriggers = triggers == TriggerQuery::Ignore;
    _world.contactTest(&probe, collect);

    // One collider can be found through several points. Serials are unique, so sorting by them
    // brings its entries together for std::unique and gives the result a stable order.
    std::sort(collect.found.begin(), collect.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    collect.found.erase(std::unique(collect.found.begin(), collect.found.end()), collect.found.end());
    std::vector<Collider*> result;
    for (ColliderRecord* record : collect.found) {
        Collider* collider = record->collider;
        // The records date from the last Sync, so life, layer and trigger flag are asked of the
        // component itself; a collider retired since then is null.
        if (!collider || !collider->IsAlive() || !mask.Contains(collider->Layer())) continue;
        if (collect.ignoreTriggers && collider->IsTrigger()) continue;
        result.push_back(collider);
    }
    return result;
}

} // namespace Engine::PhysicsDetail
