#pragma once
#include <array>
#include <set>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/EnumName.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Extensions/Easing.h"
#include "game/Features/TrapSystem/EasingFunctionNames.h"
#include "game/Features/TrapSystem/ITrapBehavior.h"
#include "game/FloatVariableReference.h"

/// A part that waits, slides from its rest position to a target marker with an easing, waits there,
/// slides back, and so on. The state flips when a move starts, so the move out to the target runs
/// as GoingToDefault and the move back as GoingToTarget; easings and threshold events follow that.
class TrapMovement : public Engine::Component, public Game::Features::TrapSystem::Src::ITrapBehavior {
public:
    using EasingFunction = Game::Extensions::Easing::EasingFunction;

    enum class TrapMovementState { GoingToTarget = 0, GoingToDefault = 1 };

    /// An authored reaction when a move of a given state reaches a progress threshold (0 to 1).
    struct InterpolationEvent {
        float threshold = 0.0f;
        TrapMovementState triggerState = TrapMovementState::GoingToTarget;
        Engine::Serialization::AuthoredEvent<> onThresholdReached;

        static void Describe(Engine::Serialization::TypeBuilder<InterpolationEvent>& type);
    };

    /// The target marker; it shares the moving object's parent, so its local position is the goal.
    Engine::Ref<Engine::Transform> targetTransform;
    float idleDuration = 1.0f;
    float movementDuration = 1.0f;
    EasingFunction easingToTarget = EasingFunction::EaseInOutQuad;
    EasingFunction easingToDefault = EasingFunction::EaseInOutQuad;
    std::vector<InterpolationEvent> interpolationEvents;

    /// The shared values when the float references are in use, else the plain fields; read each
    /// time they are needed.
    float IdleDuration();
    float MovementDuration();
    TrapMovementState MovementState() const { return _movementState; }
    bool IsMoving() const { return _onStateUpdate == &TrapMovement::MoveStep; }

    void SetIdleSpeed(float idleTimer) { idleDuration = idleTimer; }
    void SetMovementDuration(float duration) { movementDuration = duration; }

    float Speed() const override { return _speed; }
    void Speed(float value) override { _speed = value; }
    /// Runs the current step; nothing before the component has started.
    void Execute(float deltaTime) override;
    /// The shared movement duration.
    FloatVariableReference* GetSpeedVariable() const override { return _refMovementDuration.Get(); }

    /// A movement duration of 0 or less is refused: it divides the move's progress.
    static void Describe(Engine::Serialization::TypeBuilder<TrapMovement>& type);

protected:
    void Start() override;

private:
    void GoIdle();
    void StartMove(const glm::vec3& destination);
    void IdleStep(float deltaTime);
    void MoveStep(float deltaTime);
    void CheckThresholds(float progress, TrapMovementState state);

    bool _useFloatReference = false;
    Engine::Ref<FloatVariableReference> _refIdleDuration;
    Engine::Ref<FloatVariableReference> _refMovementDuration;
    std::set<float> _triggeredThresholds;
    glm::vec3 _defaultPosition{0.0f};
    float _stateTimer = 0.0f;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    float _speed = 0.0f;
    TrapMovementState _movementState = TrapMovementState::GoingToTarget;
    void (TrapMovement::*_onStateUpdate)(float) = nullptr;
    bool _warnedIdle = false;
    bool _warnedMovement = false;
};

inline auto DescribeEnum(TrapMovement::TrapMovementState) {
    using Engine::Serialization::EnumName;
    using S = TrapMovement::TrapMovementState;
    return std::array{EnumName{"GoingToTarget", S::GoingToTarget}, EnumName{"GoingToDefault", S::GoingToDefault}};
}
