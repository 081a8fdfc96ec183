#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TrapSystem/ITrapBehavior.h"
#include "game/FloatVariableReference.h"

/// A damaging collider switched on for the active duration and off for the idle duration, in turn,
/// from the moment it wakes; OnActivated and OnDisabled let the template show the change.
class ColliderTrap : public Engine::Component, public Game::Features::TrapSystem::Src::ITrapBehavior {
public:
    enum class State { Active = 0, Idle = 1 };

    /// Raised on entering Active and Idle.
    Engine::Serialization::AuthoredEvent<> OnActivated;
    Engine::Serialization::AuthoredEvent<> OnDisabled;

    State CurrentState() const { return _currentState; }
    /// Seconds left in the current state.
    float StateTimer() const { return _stateTimer; }

    float Speed() const override { return _speed; }
    void Speed(float value) override { _speed = value; }
    /// Counts the state's time down; at or below 0 it enters the other state with its full
    /// duration (the overshoot is dropped).
    void Execute(float deltaTime) override;
    /// The active duration.
    FloatVariableReference* GetSpeedVariable() const override { return _activeDuration.Get(); }

    static void Describe(Engine::Serialization::TypeBuilder<ColliderTrap>& type);

protected:
    void Awake() override;

private:
    void EnterState(State state);

    State _currentState = State::Active;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<FloatVariableReference> _activeDuration;
    Engine::Ref<FloatVariableReference> _idleDuration;
    float _stateTimer = 0.0f;
    float _speed = 0.0f;
    bool _warnedActive = false;
    bool _warnedIdle = false;
};
