#pragma once
#include <array>
#include <set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/EnumName.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Extensions/Easing.h"
#include "game/Features/TrapSystem/EasingFunctionNames.h"
#include "game/Features/TrapSystem/ITrapBehavior.h"
#include "game/FloatVariableReference.h"

namespace Game::Features::TrapSystem::Src {

/// An authored reaction when a swing passes a fraction (0 to 1) of the way between its two rotations.
struct InterpolationEvent {
    float threshold = 0.0f;
    Engine::Serialization::AuthoredEvent<> onThresholdReached;

    static void Describe(Engine::Serialization::TypeBuilder<InterpolationEvent>& type);
};

/// A part that spins at a fixed rate (Fixed) or swings to and fro between two rotations with an
/// easing each way (Dynamic), firing threshold events as each swing passes them.
class TrapRotation : public Engine::Component, public ITrapBehavior {
public:
    using EasingFunction = Game::Extensions::Easing::EasingFunction;

    enum class RotationMode { Fixed = 0, Dynamic = 1 };

    std::vector<InterpolationEvent> interpolationEvents;
    RotationMode mode = RotationMode::Fixed;
    /// Degrees per second about the local x, y and z axes (Fixed).
    glm::vec3 rotationSpeed{0.0f};
    glm::quat firstRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat secondRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The easing toward firstRotation, and toward secondRotation.
    EasingFunction easingFunction = EasingFunction::Linear;
    EasingFunction secondRotationEase = EasingFunction::Linear;

    bool IsDynamic() const { return mode == RotationMode::Dynamic; }
    /// 0 at firstRotation, 1 at secondRotation.
    float InterpolationFactor() const { return _interpolationFactor; }
    bool IsMovingToSecondRotation() const { return _isMovingToTarget1; }

    /// Sets Speed, then replaces the first non-zero rotation rate (x, then y, then z) by `speed`.
    void SetSpeed(float speed);
    void SetYSpeed(float speed) { rotationSpeed.y = speed; }
    /// SetSpeed, then (Dynamic) the swing starts over from firstRotation toward secondRotation.
    void Initialize(float speed);

    /// The shared speed when one is assigned, else the own one; in Dynamic mode, swings per second.
    float Speed() const override;
    void Speed(float value) override { _speed = value; }
    void Execute(float deltaTime) override;
    FloatVariableReference* GetSpeedVariable() const override { return _speedVariableReference.Get(); }

    static void Describe(Engine::Serialization::TypeBuilder<TrapRotation>& type);

protected:
    void Start() override;

private:
    void RestartSwing();
    void Swing(float deltaTime);
    void FireThresholds(float from, float to);

    std::set<float> _triggeredThresholds;
    float _interpolationFactor = 0.0f;
    bool _isMovingToTarget1 = true;
    Engine::Ref<FloatVariableReference> _speedVariableReference;
    float _speed = 0.0f;
};

inline auto DescribeEnum(TrapRotation::RotationMode) {
    using Engine::Serialization::EnumName;
    return std::array{EnumName{"Fixed", TrapRotation::RotationMode::Fixed},
                      EnumName{"Dynamic", TrapRotation::RotationMode::Dynamic}};
}

} // namespace Game::Features::TrapSystem::Src
