/*
 * Holds the settings and requests that code makes between physics steps. Setters check their input
 * and store it; WorldImpl::SyncBody reads the stored values at the next step and clears the
 * one-shot ones, and WriteBack refreshes the velocities afterwards. Enabling registers the body
 * with its scene's PhysicsWorld, and disabling takes it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/SettingCheck.h"

#include <cmath>
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

using PhysicsDetail::IsFinite;
using PhysicsDetail::ToText;

bool Rigidbody::Accepts(const glm::vec3& value, const char* setting) const {
    if (IsFinite(value)) return true;
    PhysicsDetail::Refuse(*this, "Rigidbody", setting, "finite", ToText(value));
    return false;
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) {
        PhysicsDetail::Refuse(*this, "Rigidbody", "mass", "finite and above 0", ToText(mass));
        return;
    }
    _mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        PhysicsDetail::Refuse(*this, "Rigidbody", "drag", "finite and not negative", ToText(drag));
        return;
    }
    _drag = drag;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // The gathered force goes too, so a push from before the switch cannot act once the body is
    // dynamic again.
    _velocity = _angularVelocity = _force = glm::vec3(0.0f);
    // SyncBody returns early for a kinematic body, so the flag stays set until the body is dynamic
    // and the zero velocities then replace what Bullet holds.
    _velocityChanged = true;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (_isKinematic || !Accepts(velocity, "velocity")) return;
    _velocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (_isKinematic || !Accepts(angularVelocity, "angular velocity")) return;
    _angularVelocity = angularVelocity;
    _velocityChanged = true;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic || !Accepts(force, "force")) return;
    if (mode == ForceMode::Impulse) {
        // An impulse of 10 on a mass of 2 adds 5 to the velocity, and Velocity() shows it before
        // any step.
        _velocity += force / _mass;
        _velocityChanged = true;
    } else {
        _force += force;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // A second call before the step replaces the first target.
    if (Accepts(position, "move position")) _movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    // This overload also turns down quaternions of almost no length, which describe no rotation.
    if (!IsFinite(rotation)) {
        PhysicsDetail::Refuse(*this, "Rigidbody", "move rotation", "a finite, non-zero quaternion", ToText(rotation));
        return;
    }
    _moveRotation = glm::normalize(rotation);
}

void Rigidbody::OnEnable() {
    _world = &GetScene().System<PhysicsWorld>();
    _world->Register(*this);
}

void Rigidbody::OnDisable() {
    // The pointer is null when the world went first, because ~WorldImpl clears it for the bodies
    // it still has registered.
    if (_world) _world->Unregister(*this);
}


void Rigidbody::Describe(Serialization::TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::_mass).Above(0);
    type.Field("drag", &Rigidbody::_drag).Min(0);
    type.Field("useGravity", &Rigidbody::_useGravity);
    type.Field("isKinematic", &Rigidbody::_isKinematic);
}

} // namespace Engine
