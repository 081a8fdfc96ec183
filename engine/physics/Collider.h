#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

class Rigidbody;
class PhysicsWorld;
namespace PhysicsDetail {
struct ColliderRecord;
class WorldImpl;
} // namespace PhysicsDetail

/// The geometry of a collider in world units (its transform's scale applied), about its centre.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f}; ///< box
    float radius = 0.5f;         ///< sphere and capsule
    float height = 2.0f;         ///< capsule, tip to tip along `axis`
    int axis = 1;                ///< capsule: 0 x, 1 y, 2 z
};

/// Base of the collision shapes. A collider takes part in physics while it is active and enabled.
/// It belongs to the nearest Rigidbody on its own object or an ancestor; with none it is static,
/// and it follows its Transform when code moves it. Its layer is its GameObject's layer.
///
/// Contacts end with an exit when a collider stops taking part: disabling it, deactivating its
/// object or destroying it delivers the exits at once (from its OnDisable), or after the contacts
/// already queued when it happens inside a contact hook. A collider destroyed before a physics step
/// (its OnDisable comes at the end of the frame) has its exits delivered in that step's contacts.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    /// A trigger reports overlaps (OnTrigger*) and pushes nothing.
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Offset of the shape from the object's origin, in the object's local space.
    glm::vec3 Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    int Layer() const;
    /// The active Rigidbody on this object or its nearest ancestor that has one, else null.
    Rigidbody* AttachedRigidbody() const;

    /// Documents give every collider its trigger switch and centre.
    static void Describe(Serialization::TypeBuilder<Collider>& type);

protected:
    void OnEnable() final;
    void OnDisable() final;
    /// Subclasses call this whenever a setting that shapes the collider changes.
    void ShapeChanged() { ++_shapeVersion; }
    /// Logs a refused setting of this collider; the caller then ignores it.
    void Refuse(const char* type, const char* setting, const char* rule, const std::string& got) const;

private:
    friend class PhysicsWorld;
    friend class PhysicsDetail::WorldImpl;

    /// The shape for a transform of this (absolute) world scale.
    virtual ColliderShape WorldShape(const glm::vec3& scale) const = 0;

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    std::uint32_t _shapeVersion = 0;
    PhysicsWorld* _world = nullptr;
    PhysicsDetail::ColliderRecord* _record = nullptr;
};

} // namespace Engine
