#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

/// A small scene to look at and to test against: a camera over a lane-like plane, a few boxes,
/// a character capsule with its health bar, a line across the lane, sparks over the tower and a
/// text label. The component owns the materials of the demo's objects.
class RenderDemo final : public Component {
public:
    /// Adds the demo's objects to the scene (already woken) and answers their owner.
    static RenderDemo& Build(Scene& scene);

    /// The material of the health bar, to try other values on.
    Material& HealthBarMaterial() const { return *_healthBar; }

private:
    Material& Keep(std::unique_ptr<Material> material);

    std::vector<std::unique_ptr<Material>> _materials;
    Material* _healthBar = nullptr;
};

} // namespace Engine
