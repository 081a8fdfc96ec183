/*
 * Runs a two-state timer that switches a collider: waking enters Idle, and calls to Execute use
 * the timer up until EnterState flips the state.
 */
#include "game/ColliderTrap.h"

void ColliderTrap::Awake() { EnterState(State::Idle); }

void ColliderTrap::Execute(float deltaTime) {
    _stateTimer -= deltaTime;
    // One switch per call at most, so a duration of 0 alternates call by call instead of looping
    // here.
    if (_stateTimer <= 0.0f) EnterState(_currentState == State::Idle ? State::Active : State::Idle);
}

void ColliderTrap::EnterState(State state) {
    _currentState = state;
    const bool active = state == State::Active;
    // Read on each entry, so a changed duration counts from the next switch.
    _stateTimer = active ? FloatVariableReference::ValueOrZero(_activeDuration, *this, "_activeDuration", _warnedActive)
                         : FloatVariableReference::ValueOrZero(_idleDuration, *this, "_idleDuration", _warnedIdle);
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(active);
    (active ? OnActivated : OnDisabled).Invoke();
}

void ColliderTrap::Describe(Engine::Serialization::TypeBuilder<ColliderTrap>& type) {
    type.Field("_collider", &ColliderTrap::_collider);
    type.Field("_activeDuration", &ColliderTrap::_activeDuration);
    type.Field("_idleDuration", &ColliderTrap::_idleDuration);
    type.Field("OnActivated", &ColliderTrap::OnActivated);
    type.Field("OnDisabled", &ColliderTrap::OnDisabled);
    type.Field("Speed", &ColliderTrap::_speed);
}
