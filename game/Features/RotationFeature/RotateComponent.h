#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <array>

/// The axis a decorative object turns about.
enum class Axis { X = 0, Y = 1, Z = 2 };

inline auto DescribeEnum(Axis) {
    using Engine::Serialization::EnumName;
    return std::array{EnumName{"X", Axis::X}, EnumName{"Y", Axis::Y}, EnumName{"Z", Axis::Z}};
}

/// A constant spin for a decorative object. It holds the settings only: the scene's RotateSystem
/// turns every enabled one in a single loop each frame.
class RotateComponent : public Engine::Component {
public:
    /// Degrees per second.
    float RotationSpeed = 90.0f;
    ::Axis Axis = ::Axis::Y;
    /// Turn in the object's own space rather than the world's.
    bool UseLocalRotation = true;

    /// The unit vector of `Axis`; any value other than X or Z counts as Y.
    glm::vec3 GetAxisVector() const;

    static void Describe(Engine::Serialization::TypeBuilder<RotateComponent>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
