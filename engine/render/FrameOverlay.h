#pragma once
#include "engine/render/Frame.h"

namespace Engine {

/// Something drawn over what the cameras see, in every picture the render system builds (the
/// window's frames, offscreen frames and screenshots alike): the interface.
class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;
    /// Appends its passes to `frame`, in the frame's pixels (`frame.size`).
    virtual void DrawOverlay(Frame& frame) = 0;
};

} // namespace Engine
