#pragma once

namespace Engine {

/// An engine module that takes part in the scene's frame at fixed points (input, physics,
/// tweens, rendering). The scene calls its systems in the order they were added.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// First thing in a frame: gather this frame's input.
    virtual void OnInput() {}
    /// Once per physics step, after the FixedUpdate hooks and the tasks waiting on the step:
    /// advance the simulation and report its contacts.
    virtual void OnPhysicsStep(float /*stepSeconds*/) {}
    /// After Update and the update-point tasks, before LateUpdate.
    virtual void OnTweens(float /*scaledDelta*/, float /*unscaledDelta*/) {}
    /// After LateUpdate, for every system before any draws: settle what the frame will show
    /// (the interface lays itself out here, headless too).
    virtual void OnBeforeRender() {}
    /// Then: draw the frame.
    virtual void OnRender() {}
};

} // namespace Engine
