/*
 * Turns a list of points into a ribbon for the render queue. Submit brings the points into world
 * space, measures the length along them, and takes each point's width and colour from its share of
 * that length. SubmitRibbon then receives the finished points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Ribbon.h"
#include "engine/render/GradientCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void LineRenderer::SetPosition(std::size_t index, const glm::vec3& position) {
    if (index < _positions.size()) _positions[index] = position;
}

void LineRenderer::Submit(RenderQueue& queue) const {
    if (_positions.size() < 2) return;
    // Works on a copy, so the stored points stay in their own space and follow the object when it
    // moves.
    std::vector<glm::vec3> world(_positions);
    if (!_useWorldSpace)
        for (glm::vec3& p : world) p = GetTransform().TransformPoint(p);

    std::vector<float> along(world.size(), 0.0f);
    for (std::size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + glm::distance(world[i - 1], world[i]);
    // Points that all coincide have no length, and the division below would be by zero.
    if (along.back() <= 0.0f) return;

    std::vector<RibbonPoint> points;
    points.reserve(world.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        // Goes by distance, not by index, so uneven spacing does not distort the taper. Points at
        // x = 0, 1 and 4 give 0, 0.25 and 1; with widths 0.1 to 0.5 the middle point is 0.2 wide.
        const float f = along[i] / along.back();
        points.push_back({world[i], _startWidth + (_endWidth - _startWidth) * f, _gradient.Evaluate(f)});
    }
    SubmitRibbon(queue, points, *this);
}


void LineRenderer::Describe(Serialization::TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("positions", &LineRenderer::_positions);
    type.Field("useWorldSpace", &LineRenderer::_useWorldSpace);
    type.Field("startWidth", &LineRenderer::_startWidth).Min(0);
    type.Field("endWidth", &LineRenderer::_endWidth).Min(0);
    type.Field("colorGradient", &LineRenderer::_gradient);
}

} // namespace Engine
