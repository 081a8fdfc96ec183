/*
 * Turns a trap part in one of two ways, chosen by IsDynamic: a constant spin from rotationSpeed,
 * or a swing between firstRotation and secondRotation. The swing keeps a factor from 0 to 1 that
 * runs up and down, fires the events whose thresholds it passes, and is then eased into a
 * rotation. Start and Initialize both put the swing back at its beginning.
 */
#include "game/Features/TrapSystem/TrapRotation.h"

#include "engine/core/Transform.h"

namespace Game::Features::TrapSystem::Src {

namespace {

/// The normalised blend from `from` to `to` by `t`, not clamped, along the shorter way round.
glm::quat NormalizedLerpUnclamped(const glm::quat& from, glm::quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way, so one end is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const glm::quat blended = from * (1.0f - t) + to * t;
    const float length = glm::length(blended);
    // Opposite quaternions can cancel to length 0, which cannot be normalised; the starting
    // rotation is returned instead.
    return length > 0.0f ? blended / length : from;
}

} // namespace

float TrapRotation::Speed() const {
    // An assigned shared variable wins over the local value and is read on each call, so a change
    // to it shows in the next swing step.
    if (const FloatVariableReference* shared = _speedVariableReference.Get()) return shared->GetValue();
    return _speed;
}

void TrapRotation::SetSpeed(float speed) {
    Speed(speed);
    // Replaces just the first non-zero axis in x, y, z order: (0, 90, 0) with speed 45 becomes (0,
    // 45, 0), and (30, 90, 0) becomes (45, 90, 0). If all are zero, the vector stays as it is.
    for (int axis = 0; axis < 3; ++axis)
        if (rotationSpeed[axis] != 0.0f) {
            rotationSpeed[axis] = speed;
            return;
        }
}

void TrapRotation::Initialize(float speed) {
    SetSpeed(speed);
    if (IsDynamic()) RestartSwing();
}

void TrapRotation::Start() {
    if (IsDynamic()) RestartSwing();
}

void TrapRotation::RestartSwing() {
    _interpolationFactor = 0.0f;
    _isMovingToTarget1 = true;
}

void TrapRotation::Execute(float deltaTime) {
    if (IsDynamic())
        Swing(deltaTime);
    else
        GetTransform().Rotate(rotationSpeed * deltaTime, Engine::Space::Self);
}

void TrapRotation::Swing(float deltaTime) {
    // Speed counts sweeps per second: at 0.5, a frame of 0.1 s moves the factor by 0.05, and one
    // sweep takes 2 s.
    const float step = Speed() * deltaTime;
    const float old = _interpolationFactor;
    if (_isMovingToTarget1) {
        _interpolationFactor += step;
        if (_interpolationFactor >= 1.0f) {
            // The overshoot is dropped, so 0.98 plus 0.05 gives 1. Clearing the set lets a
            // threshold such as 0.5, passed on the way up, fire again on the way down.
            _interpolationFactor = 1.0f;
            _isMovingToTarget1 = false;
            _triggeredThresholds.clear();
        }
    } else {
        _interpolationFactor -= step;
        if (_interpolationFactor <= 0.0f) {
            _interpolationFactor = 0.0f;
            _isMovingToTarget1 = true;
            _triggeredThresholds.clear();
        }
    }
    FireThresholds(old, _interpolationFactor);

    // A rising factor uses secondRotationEase and a falling one easingFunction. The flag may have
    // just flipped above, so the step that reaches an end already uses the curve of the way back.
    const EasingFunction easing = _isMovingToTarget1 ? secondRotationEase : easingFunction;
    const float eased = Game::Extensions::Easing::Apply(_interpolationFactor, easing);
    GetTransform().SetLocalRotation(NormalizedLerpUnclamped(firstRotation, secondRotation, eased));
}

void TrapRotation::FireThresholds(float from, float to) {
    for (InterpolationEvent& event : interpolationEvents) {
        if (_triggeredThresholds.contains(event.threshold)) continue;
        const float t = event.threshold;
        // The start of the step is excluded and its end included: for a threshold of 0.5, the step
        // 0.45 to 0.5 fires and 0.5 to 0.55 does not.
        const bool passed = (from < t && t <= to) || (from > t && t >= to);
        if (!passed) continue;
        event.onThresholdReached.Invoke();
        _triggeredThresholds.insert(t);
    }
}

void InterpolationEvent::Describe(Engine::Serialization::TypeBuilder<InterpolationEvent>& type) {
    // Limited to 0 to 1, the range the factor is clamped to; a threshold outside it could never be
    // reached.
    type.Field("threshold", &InterpolationEvent::threshold).Min(0).Max(1);
    type.Field("onThresholdReached", &InterpolationEvent::onThresholdReached);
}

void TrapRotation::Describe(Engine::Serialization::TypeBuilder<TrapRotation>& type) {
    type.Field("interpolationEvents", &TrapRotation::interpolationEvents);
    type.Field("mode", &TrapRotation::mode);
    type.Field("rotationSpeed", &TrapRotation::rotationSpeed);
    type.Field("firstRotation", &TrapRotation::firstRotation);
    type.Field("secondRotation", &TrapRotation::secondRotation);
    type.Field("easingFunction", &TrapRotation::easingFunction);
    type.Field("secondRotationEase", &TrapRotation::secondRotationEase);
    type.Field("speedVariableReference", &TrapRotation::_speedVariableReference);
    type.Field("speed", &TrapRotation::_speed);
    type.Method("SetSpeed", &TrapRotation::SetSpeed);
    type.Method("SetYSpeed", &TrapRotation::SetYSpeed);
    type.Method("Initialize", &TrapRotation::Initialize);
}

} // namespace Game::Features::TrapSystem::Src
