#pragma once
#include "engine/math/Color32.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// One corner of a triangle ready to draw: target pixels from the top-left, its colour, and
/// where it falls on its texture (0..1 from the texture's top-left).
struct FrameVertex {
    glm::vec2 position;
    Color32 color;
    glm::vec2 uv;
};

/// Triangles that share a texture (-1: none) and a blend mode, in the order they are drawn:
/// three vertices each, or, when `indices` is not empty, three indices into `vertices` each (the
/// interface's quads share their corners).
struct FrameBatch {
    int texture = -1;
    BlendMode blend = BlendMode::Opaque;
    std::vector<FrameVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What one camera draws: an optional clear, then its batches back to front.
struct FramePass {
    std::optional<Color> clear;
    std::vector<FrameBatch> batches;
    /// The first this many batches hold what lies under everything else, the triangles of negative
    /// sorting order (the ground of a level). Over a clear, a backend may keep their picture and
    /// draw it again for as long as they stay exactly the same.
    std::size_t backdropBatches = 0;
};

/// A whole picture, independent of where it is drawn: what the backends consume. Textures are
/// named by their place in `textures`; a backend may keep its uploads between frames by each
/// image's key and version.
struct Frame {
    glm::ivec2 size{0};
    std::vector<FramePass> passes;
    std::vector<std::shared_ptr<const Image>> textures;
};

} // namespace Engine
