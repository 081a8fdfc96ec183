#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TrapSystem/ITrapBehavior.h"

/// A body pushed once along its forward axis, then left to fall; once it has dropped to the
/// reset height it is stopped, put back where it started and pushed again.
class TrapRbForce : public Engine::Component, public Game::Features::TrapSystem::Src::ITrapBehavior {
public:
    /// The height at or below which a pushed body is put back.
    static constexpr float kResetHeight = -3.0f;

    /// The pushed body: the authored one, else the Rigidbody on this object.
    Engine::Rigidbody* Body() const { return _rigidbody.Get(); }
    /// Whether the push has been given since the last reset.
    bool Pushed() const { return _started; }

    void SetSpeed(float speed) { Speed(speed); }

    /// The push strength: the impulse is Speed times the physics step.
    float Speed() const override { return _speed; }
    void Speed(float value) override { _speed = value; }
    /// Not pushed: asks for the push, given on the next physics step. Pushed: puts the body back
    /// once it has fallen to the reset height.
    void Execute(float deltaTime) override;
    /// A push has no shared speed.
    FloatVariableReference* GetSpeedVariable() const override { return nullptr; }

    static void Describe(Engine::Serialization::TypeBuilder<TrapRbForce>& type);

protected:
    void Awake() override;
    void Start() override;
    /// The push is a physics-step impulse, so it does not depend on the frame rate.
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    glm::vec3 _defaultPosition{0.0f};
    glm::quat _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _started = false;
    bool _pushRequested = false;
    float _speed = 0.0f;
};
