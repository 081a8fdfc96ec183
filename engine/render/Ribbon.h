#pragma once
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <span>

namespace Engine {

class RenderQueue;
class Renderer;

/// One point of a line or trail: where it is, how wide the strip is there and its colour.
struct RibbonPoint {
    glm::vec3 position;
    float width;
    Color color;
};

/// A flat strip through the points, turned to face `eye`: the shape of line and trail renderers.
/// u runs 0..1 along the strip's length and v across it. Repeated points are skipped; fewer than
/// two distinct points, or no width anywhere, give no triangles.
Mesh::Data BuildRibbon(std::span<const RibbonPoint> points, const glm::vec3& eye);

/// Hands `queue` the strip through the points, seen from both sides, with the renderer's material
/// and sorting order.
void SubmitRibbon(RenderQueue& queue, std::span<const RibbonPoint> points, const Renderer& renderer);

} // namespace Engine
