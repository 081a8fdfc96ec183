#pragma once
#include "engine/render/Frame.h"

#include <vector>

namespace Engine {

/// A frame rebuilt in place picture after picture: the passes and batches of the last frame go
/// back to a pool with their storage, so a steady run of frames allocates nothing.
class FrameStorage {
public:
    /// Empties the frame for a new picture of `size`, keeping its storage.
    Frame& Begin(glm::ivec2 size);
    /// A new pass at the end of the frame.
    FramePass& AddPass();
    /// A new, empty batch at the end of `pass`.
    FrameBatch& AddBatch(FramePass& pass, int texture, BlendMode blend);

    Frame& Current() { return _frame; }

private:
    Frame _frame;
    std::vector<FramePass> _sparePasses;
    std::vector<FrameBatch> _spareBatches;
};

} // namespace Engine
