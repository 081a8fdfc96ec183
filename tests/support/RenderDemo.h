#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace TestSupport {

/// A small scene to draw and test the renderer against: a camera over a lane-like plane, a few
/// boxes, a character capsule with its health bar, a line across the lane, sparks over the tower
/// and a text label. The component owns the materials of the demo's objects.
class RenderDemo final : public Engine::Component {
public:
    /// Adds the demo's objects to the scene (already woken) and answers their owner.
    static RenderDemo& Build(Engine::Scene& scene);

private:
    Engine::Material& Keep(std::unique_ptr<Engine::Material> material);

    std::vector<std::unique_ptr<Engine::Material>> _materials;
};

} // namespace TestSupport
