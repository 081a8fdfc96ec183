/*
 * Builds the camera-facing strip that line and trail renderers draw. BuildRibbon drops repeated
 * points, measures the length along the rest, then emits two vertices per kept point and two
 * triangles per segment. SubmitRibbon passes it the queue's camera position and adds the result
 * with an identity matrix, because the points are already in world space.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

namespace {
constexpr float kSamePoint = 1e-5f;

// Any unit vector square to `v`.
glm::vec3 Perpendicular(const glm::vec3& v) {
    // A steep v is crossed with x, since y would be nearly parallel and leave almost nothing to
    // normalize.
    const glm::vec3 other = std::abs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}
} // namespace

Mesh::Data BuildRibbon(std::span<const RibbonPoint> input, const glm::vec3& eye) {
    std::vector<RibbonPoint> points;
    float widest = 0.0f;
    for (const RibbonPoint& p : input) {
        // Compared with the last kept point, so many tiny steps still yield a point once they add
        // up to kSamePoint.
        if (!points.empty() && glm::distance(points.back().position, p.position) < kSamePoint) continue;
        points.push_back(p);
        widest = std::max(widest, p.width);
    }
    Mesh::Data strip;
    if (points.size() < 2 || widest <= 0.0f) return strip;

    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1].position, points[i].position);

    glm::vec3 side(0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 before = points[i == 0 ? 0 : i - 1].position;
        const glm::vec3 after = points[i + 1 == points.size() ? i : i + 1].position;
        const glm::vec3 tangent = glm::normalize(after - before);
        const glm::vec3 across = glm::cross(tangent, eye - points[i].position);
        // Seen end-on the strip has no facing side; keep the last one found.
        if (glm::dot(across, across) > 1e-12f)
            side = glm::normalize(across);
        else if (i == 0)
            side = Perpendicular(tangent);
        const glm::vec3 half = side * (points[i].width * 0.5f);
        // Points at x = 0, 1 and 4 get along 0, 1, 4 and so u 0, 0.25, 1. The total is above zero
        // because two kept neighbours are at least kSamePoint apart.
        const float u = along[i] / along.back();
        strip.positions.push_back(points[i].position - half);
        strip.positions.push_back(points[i].position + half);
        strip.uvs.push_back({u, 0.0f});
        strip.uvs.push_back({u, 1.0f});
        strip.colors.push_back(points[i].color);
        strip.colors.push_back(points[i].color);
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Segment 1 gives a=2, b=3, c=5, d=4: triangles 2,3,5 and 2,5,4.
        const std::uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
        strip.indices.insert(strip.indices.end(), {a, b, c, a, c, d});
    }
    return strip;
}

void SubmitRibbon(RenderQueue& queue, std::span<const RibbonPoint> points, const Renderer& renderer) {
    const Mesh::Data strip = BuildRibbon(points, queue.CameraPosition());
    DrawSettings settings;
    settings.sortingOrder = renderer.SortingOrder();
    settings.twoSided = true;
    queue.Add(Geometry::Of(strip), glm::mat4(1.0f), renderer.SharedMaterial(), settings);
}

} // namespace Engine
