/*
 * Leaves a ribbon behind a moving object. LateUpdate drops expired positions and records new ones,
 * oldest at the front; Submit turns them into ribbon points whose width and colour follow their
 * age. With emitting off nothing is added, and the remaining points age away.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Ribbon.h"

#include <vector>
#include "engine/render/GradientCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    const double now = GetTime().SinceStart();
    while (!_points.empty() && now - _points.front().born >= _time) _points.pop_front();
    if (!_emitting) return;
    const glm::vec3 here = GetTransform().Position();
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::Submit(RenderQueue& queue) const {
    if (_time <= 0.0f) return;
    const double now = queue.Time();
    std::vector<RibbonPoint> points;
    points.reserve(_points.size() + 1);
    auto add = [&](const glm::vec3& position, double age) {
        const float f = static_cast<float>(age / _time);
        // With _time 2, an age of 0.5 gives f 0.25, so widths 1 to 0 give 0.75. Points at or past
        // full age are left out.
        if (f < 1.0f) points.push_back({position, _startWidth + (_endWidth - _startWidth) * f, _gradient.Evaluate(f)});
    };
    // The live position leads the strip, since the last recorded point can lag by up to
    // _minVertexDistance; BuildRibbon skips the repeat when both coincide.
    if (_emitting) add(GetTransform().Position(), 0.0);
    for (auto p = _points.rbegin(); p != _points.rend(); ++p) add(p->position, now - p->born);
    SubmitRibbon(queue, points, *this);
}


void TrailRenderer::Describe(Serialization::TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>();
    type.Field("time", &TrailRenderer::_time).Min(0);
    type.Field("startWidth", &TrailRenderer::_startWidth).Min(0);
    type.Field("endWidth", &TrailRenderer::_endWidth).Min(0);
    type.Field("minVertexDistance", &TrailRenderer::_minVertexDistance).Min(0);
    type.Field("colorGradient", &TrailRenderer::_gradient);
    type.Field("emitting", &TrailRenderer::_emitting);
}

} // namespace Engine
