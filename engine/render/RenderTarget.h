#pragma once
#include "engine/render/Frame.h"

#include <glm/glm.hpp>

namespace Engine {

/// Somewhere frames are drawn: the window or an offscreen picture.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    /// The picture's size in the pixels frames are laid out in.
    virtual glm::ivec2 Size() const = 0;
    /// Replaces the picture with the frame.
    virtual void Draw(const Frame& frame) = 0;
};

} // namespace Engine
