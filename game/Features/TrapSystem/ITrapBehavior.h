#pragma once

class FloatVariableReference;

namespace Game::Features::TrapSystem::Src {

/// One behaviour of a sub-trap (a timed collider, a movement, a push, a rotation): advanced once a
/// frame by its sub-trap while the level runs.
class ITrapBehavior {
public:
    virtual ~ITrapBehavior() = default;

    /// The behaviour's speed value.
    virtual float Speed() const = 0;
    virtual void Speed(float value) = 0;
    /// Advances by one frame of `deltaTime` seconds.
    virtual void Execute(float deltaTime) = 0;
    /// The shared value the forced level-up raises; null when the behaviour offers none.
    virtual FloatVariableReference* GetSpeedVariable() const = 0;
};

} // namespace Game::Features::TrapSystem::Src
