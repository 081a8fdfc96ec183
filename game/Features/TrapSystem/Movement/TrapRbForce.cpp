/*
 * Launches a rigid body with one impulse and puts it back after its fall, as a cycle carried by
 * two flags. Execute raises the request, and the next FixedUpdate consumes it, applies the impulse
 * and marks the push as given. From then on Execute only watches the height, until the reset lets
 * its next call ask again.
 */
#include "game/Features/TrapSystem/Movement/TrapRbForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TrapRbForce::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<Engine::Rigidbody>();
    if (!_rigidbody)
        Engine::Log::Warning("TrapRbForce on \"" + GetGameObject().Name() + "\" has no Rigidbody to push; it does nothing.");
}

void TrapRbForce::Start() {
    _defaultPosition = GetTransform().Position();
    _defaultRotation = GetTransform().Rotation();
}

void TrapRbForce::Execute(float /*deltaTime*/) {
    if (!_started) {
        // Several frames may pass before a physics step; their requests merge in this flag, so one
        // impulse results.
        _pushRequested = true;
        return;
    }
    if (GetTransform().Position().y > kResetHeight) return;
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    GetTransform().SetPositionAndRotation(_defaultPosition, _defaultRotation);
    _started = false;
}

void TrapRbForce::FixedUpdate() {
    if (!_pushRequested) return;
    _pushRequested = false;
    Engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    body->AddForce(GetTransform().Forward() * (_speed * GetTime().FixedDeltaTime()), Engine::ForceMode::Impulse);
    _started = true;
}

void TrapRbForce::Describe(Engine::Serialization::TypeBuilder<TrapRbForce>& type) {
    type.Field("rigidbody", &TrapRbForce::_rigidbody);
    type.Field("Speed", &TrapRbForce::_speed);
    type.Method("SetSpeed", &TrapRbForce::SetSpeed);
}
