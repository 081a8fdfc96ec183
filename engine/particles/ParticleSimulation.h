#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectFwd.h"

#include <vector>

namespace Engine {

class ParticleSystem;

/// Advances every enabled ParticleSystem of a scene once per frame by the frame's scaled time
/// (frozen at time scale 0), in the order the systems were enabled. It runs in the tweens phase:
/// after Update and the update-point tasks, so this frame's Play and Stop calls count, and before
/// LateUpdate and rendering, so the renderer always draws the particles of this frame and a stop
/// action (deactivating, destroying, returning to a pool) is done before anything is drawn.
class ParticleSimulation final : public FrameSystem {
public:
    explicit ParticleSimulation(Scene& scene);

    /// The enabled systems, for the renderer. A system destroyed this frame stays listed until
    /// the end of the frame with a dead handle: check each handle.
    const std::vector<Ref<ParticleSystem>>& Systems() const { return _systems; }

    void OnTweens(float scaledDelta, float unscaledDelta) override;

private:
    friend class ParticleSystem;
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);

    std::vector<Ref<ParticleSystem>> _systems;
    bool _passing = false; // a pass is walking `_systems`: removals leave a null entry for later
};

} // namespace Engine
