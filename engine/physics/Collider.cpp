/*
 * Connects the collision shapes to the rest of the scene: enabling a collider registers it with
 * the scene's PhysicsWorld and disabling it unregisters it. Layer and AttachedRigidbody keep no
 * copy but look up the current objects on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/SettingCheck.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void Collider::SetCenter(const glm::vec3& center) {
    if (!PhysicsDetail::IsFinite(center)) {
        Refuse("Collider", "centre", "finite", PhysicsDetail::ToText(center));
        return;
    }
    _center = center;
    ShapeChanged();
}

int Collider::Layer() const { return GetGameObject().Layer(); }

// Starts at the collider's own object and climbs. A disabled body is passed over, so one further
// up can own the collider.
Rigidbody* Collider::AttachedRigidbody() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->GetGameObject().GetComponents<Rigidbody>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::Refuse(const char* type, const char* setting, const char* rule, const std::string& got) const {
    PhysicsDetail::Refuse(*this, type, setting, rule, got);
}

void Collider::OnEnable() {
    _world = &GetScene().System<PhysicsWorld>();
    _world->Register(*this);
}

void Collider::OnDisable() {
    // Still null if OnEnable has never run.
    if (_world) _world->Unregister(*this);
}


void Collider::Describe(Serialization::TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger);
    type.Field("center", &Collider::_center);
}

} // namespace Engine
