/*
 * Measures a path once, when it is built, and then answers positions by distance. The constructor
 * walks the segments and records the running length at known parameters; `AtFraction` searches
 * that table and interpolates the parameter between two entries. `OnSegment` serves both steps, so
 * measuring and walking follow the same curve.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace Engine::Tweening {

PathCurve::PathCurve(std::vector<glm::vec3> points, PathType type) : _points(std::move(points)), _type(type) {
    // With fewer than two points the table stays empty, and `AtFraction` falls back to the single
    // point or the origin.
    if (_points.size() < 2) return;
    // A straight segment's length is exact in one piece; a curved one is approximated by short
    // chords.
    const int pieces = _type == PathType::Linear ? 1 : kSamplesPerSegment;
    glm::vec3 previous = _points.front();
    for (std::size_t s = 0; s + 1 < _points.size(); ++s) {
        for (int k = 0; k < pieces; ++k) {
            const float u = static_cast<float>(k) / pieces;
            const glm::vec3 p = OnSegment(s, u);
            _length += glm::length(p - previous);
            previous = p;
            _samples.push_back({_length, static_cast<std::uint32_t>(s), u});
        }
    }
    _length += glm::length(_points.back() - previous);
    // The loop records only segment starts and inner points, so the end needs its own entry. Three
    // Linear points give (segment 0, u 0), (1, 0) and (1, 1).
    _samples.push_back({_length, static_cast<std::uint32_t>(_points.size() - 2), 1.0f});
}

glm::vec3 PathCurve::OnSegment(std::size_t segment, float u) const {
    const glm::vec3& p1 = _points[segment];
    const glm::vec3& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return p1 + (p2 - p1) * u;
    // The ends have no outer neighbour: mirror the inner one.
    const glm::vec3 p0 = segment > 0 ? _points[segment - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 < _points.size() ? _points[segment + 2] : 2.0f * p2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 PathCurve::AtFraction(float fraction) const {
    if (_points.empty()) return glm::vec3(0.0f);
    if (_samples.empty() || _length <= 0.0f) return _points.front();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * _length;
    // The last sample at or before the distance, and the stretch to the next one.
    auto next = std::upper_bound(_samples.begin(), _samples.end(), distance,
                                 [](float d, const Sample& s) { return d < s.distance; });
    if (next == _samples.end()) return _points.back();
    if (next == _samples.begin()) return _points.front();
    const Sample& a = *(next - 1);
    const Sample& b = *next;
    const float span = b.distance - a.distance;
    const float along = span > 0.0f ? (distance - a.distance) / span : 0.0f;
    // An entry in the following segment has u = 0, which is the same point as u = 1 here.
    // Interpolating towards 0 would run backwards.
    const float uEnd = b.segment == a.segment ? b.u : 1.0f;
    return OnSegment(a.segment, a.u + (uEnd - a.u) * along);
}

} // namespace Engine::Tweening
