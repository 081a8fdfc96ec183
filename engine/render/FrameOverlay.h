#pragma once
#include "engine/render/FrameStorage.h"

namespace Engine {

/// Something drawn over what the cameras see, in every picture the render system builds (the
/// window's frames, offscreen frames and screenshots alike): the interface.
class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;
    /// Appends its passes to the frame being built (`frame.Current()`, in its pixels), taking
    /// passes and batches from it so that their storage is kept from frame to frame.
    virtual void DrawOverlay(FrameStorage& frame) = 0;
};

} // namespace Engine
