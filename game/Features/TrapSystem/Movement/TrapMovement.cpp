/*
 * Moves a part back and forth between its rest position and a marker by swapping a step function:
 * Execute calls whichever of IdleStep and MoveStep is current. GoIdle installs the first and
 * StartMove the second, and each step hands over when its time is up. Both share one timer, which
 * counts down while waiting and up while moving. Start has to come first, since it records the
 * rest position and installs the first step.
 */
#include "game/Features/TrapSystem/Movement/TrapMovement.h"

#include <algorithm>

float TrapMovement::IdleDuration() {
    return _useFloatReference ? FloatVariableReference::ValueOrZero(_refIdleDuration, *this, "refIdleDuration", _warnedIdle)
                              : idleDuration;
}

float TrapMovement::MovementDuration() {
    return _useFloatReference
               ? FloatVariableReference::ValueOrZero(_refMovementDuration, *this, "refMovementDuration", _warnedMovement)
               : movementDuration;
}

void TrapMovement::Start() {
    _defaultPosition = GetTransform().LocalPosition();
    GoIdle();
}

void TrapMovement::Execute(float deltaTime) {
    if (_onStateUpdate) (this->*_onStateUpdate)(deltaTime);
}

void TrapMovement::GoIdle() {
    _stateTimer = IdleDuration();
    _onStateUpdate = &TrapMovement::IdleStep;
    // Forgetting the fired thresholds here lets the events fire again in later moves; otherwise a
    // threshold would fire once in the component's life.
    _triggeredThresholds.clear();
}

void TrapMovement::IdleStep(float deltaTime) {
    _stateTimer -= deltaTime;
    if (_stateTimer > 0.0f) return;
    // The state still describes the previous move here. It begins as GoingToTarget, so the first
    // wait ends with a move to the marker; that move runs as GoingToDefault, which sends the next
    // one home.
    if (_movementState == TrapMovementState::GoingToDefault) {
        StartMove(_defaultPosition);
    } else {
        // With no marker the part has nowhere to go, so it moves on the spot.
        const Engine::Transform* target = targetTransform.Get();
        StartMove(target ? target->LocalPosition() : GetTransform().LocalPosition());
    }
}

void TrapMovement::StartMove(const glm::vec3& destination) {
    _startPosition = GetTransform().LocalPosition();
    _targetPosition = destination;
    _movementState = _movementState == TrapMovementState::GoingToTarget ? TrapMovementState::GoingToDefault
                                                                         : TrapMovementState::GoingToTarget;
    // Time by which the wait overran is dropped: the move begins at 0 and first advances on the
    // next Execute.
    _stateTimer = 0.0f;
    _onStateUpdate = &TrapMovement::MoveStep;
}

void TrapMovement::MoveStep(float deltaTime) {
    _stateTimer += deltaTime;
    // Read every frame, so a change takes effect in mid-move: with 0.5 s elapsed, going from 1 s
    // to 2 s drops progress from 0.5 to 0.25.
    const float duration = MovementDuration();
    // A duration an event set to 0 or less ends the move at once rather than dividing by it.
    const float progress = duration > 0.0f ? std::clamp(_stateTimer / duration, 0.0f, 1.0f) : 1.0f;
    const EasingFunction easing = _movementState == TrapMovementState::GoingToTarget ? easingToTarget : easingToDefault;
    const float eased = Game::Extensions::Easing::Apply(progress, easing);
    GetTransform().SetLocalPosition(_startPosition + (_targetPosition - _startPosition) * eased);
    // Takes the linear progress, not the eased one, and runs before GoIdle empties the set, so a
    // threshold of 1 fires on the last frame and can fire again next time.
    CheckThresholds(progress, _movementState);
    if (progress >= 1.0f) GoIdle();
}

void TrapMovement::CheckThresholds(float progress, TrapMovementState state) {
    for (InterpolationEvent& event : interpolationEvents) {
        // A long frame skips nothing: if progress jumps from 0.2 to 0.8, events at 0.3 and 0.5
        // both fire, in list order.
        if (_triggeredThresholds.contains(event.threshold) || progress < event.threshold || event.triggerState != state)
            continue;
        event.onThresholdReached.Invoke();
        _triggeredThresholds.insert(event.threshold);
    }
}

void TrapMovement::InterpolationEvent::Describe(Engine::Serialization::TypeBuilder<InterpolationEvent>& type) {
    type.Field("threshold", &InterpolationEvent::threshold).Min(0).Max(1);
    type.Field("triggerState", &InterpolationEvent::triggerState);
    type.Field("onThresholdReached", &InterpolationEvent::onThresholdReached);
}

void TrapMovement::Describe(Engine::Serialization::TypeBuilder<TrapMovement>& type) {
    type.Field("targetTransform", &TrapMovement::targetTransform);
    type.Field("_useFloatReference", &TrapMovement::_useFloatReference);
    type.Field("refIdleDuration", &TrapMovement::_refIdleDuration);
    type.Field("refMovementDuration", &TrapMovement::_refMovementDuration);
    type.Field("idleDuration", &TrapMovement::idleDuration).Min(0);
    type.Field("movementDuration", &TrapMovement::movementDuration).Above(0);
    type.Field("easingToTarget", &TrapMovement::easingToTarget);
    type.Field("easingToDefault", &TrapMovement::easingToDefault);
    type.Field("interpolationEvents", &TrapMovement::interpolationEvents);
    type.Field("Speed", &TrapMovement::_speed);
    type.Method("SetIdleSpeed", &TrapMovement::SetIdleSpeed);
    type.Method("SetMovementDuration", &TrapMovement::SetMovementDuration);
}
