#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

class RotateComponent;

/// Turns every registered RotateComponent once a frame in one loop, in its LateUpdate: after every
/// Update, task and tween of the frame, so a spin adds to whatever else moved the object. The
/// registrations and the work array are shared by all instances, so the scene should hold exactly
/// one: each further instance turns every object once more per frame.
class RotateSystem : public Engine::Component {
public:
    /// One object's spin for this frame, copied from its component.
    struct RotateData {
        float Speed = 0.0f;
        glm::vec3 Axis{0.0f, 1.0f, 0.0f};
        bool UseLocal = true;
        Engine::Transform* Transform = nullptr;
    };

    static constexpr std::size_t kInitialCapacity = 64;

    /// Adds `component` unless it is already registered.
    static void Register(RotateComponent& component);
    static void Unregister(RotateComponent& component);

    /// How many components are registered.
    static std::size_t RegisteredCount() { return _buffered.size(); }
    /// Entries the work array holds: 64 at first, doubled as needed, never shrunk.
    static std::size_t Capacity() { return _rotateArray.size(); }

    static void Describe(Engine::Serialization::TypeBuilder<RotateSystem>& type);

protected:
    void LateUpdate() override;

private:
    static std::vector<RotateComponent*> _buffered; // registration order
    static std::vector<RotateData> _rotateArray;
    static std::size_t _count;
};
