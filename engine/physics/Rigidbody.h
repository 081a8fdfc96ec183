#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

class PhysicsWorld;
namespace PhysicsDetail {
struct BodyRecord;
class WorldImpl;
} // namespace PhysicsDetail

/// How AddForce treats its vector.
enum class ForceMode {
    Force,   ///< newtons, applied over the next physics step (mass matters, the step length too)
    Impulse, ///< newton-seconds, changing the velocity at once by impulse / mass
};

/// Puts its object under physics: the solid colliders of the object and of its descendants (down to
/// any other Rigidbody) move with it as one body. A dynamic body is moved by gravity, forces and
/// contacts and writes its pose back to the Transform after every step; a kinematic body is moved
/// only by code and pushes dynamic bodies without being pushed.
///
/// Setting the Transform teleports the body at the next step (velocity kept). MovePosition and
/// MoveRotation act on the next step instead: a kinematic body then sweeps to the target with the
/// matching velocity, so the bodies it meets are pushed and report contacts; a dynamic body is
/// placed there. Either way the Transform shows the target after the step.
///
/// Kinematic bodies report zero velocity and ignore velocity changes, forces and impulses; a body
/// made dynamic starts at rest.
class Rigidbody final : public Component {
public:
    float Mass() const { return _mass; }
    /// Finite and above 0; kilograms.
    void SetMass(float mass);
    float Drag() const { return _drag; }
    /// Finite and not negative: each step the velocity is divided by (1 + drag * step seconds).
    void SetDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    /// Takes effect at the next step.
    void SetIsKinematic(bool isKinematic);

    /// World units per second.
    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second about each world axis.
    glm::vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    /// Moves the body to this world position in the next step (see the class comment).
    void MovePosition(const glm::vec3& position);
    /// Turns the body to this world rotation in the next step.
    void MoveRotation(const glm::quat& rotation);

    /// Documents give the mass, drag, gravity and kinematic switches.
    static void Describe(Serialization::TypeBuilder<Rigidbody>& type);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class PhysicsDetail::WorldImpl;

    bool Accepts(const glm::vec3& value, const char* setting) const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    bool _velocityChanged = false; // set by code since the last step, to be handed to the simulation
    glm::vec3 _force{0.0f};        // Force-mode forces gathered for the next step
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    PhysicsWorld* _world = nullptr;
    PhysicsDetail::BodyRecord* _record = nullptr;
};

} // namespace Engine
