/*
 * Moves a transform along a `PathCurve`: `Startup` builds the curve from the current position and
 * the waypoints, and `Render` places the transform on it.
 */
#include "engine/tween/PathTween.h"

namespace Engine::Tweening {

PathTween::PathTween(Transform& transform, std::vector<glm::vec3> waypoints, float duration, PathType type)
    : _transform(transform), _waypoints(std::move(waypoints)), _type(type) {
    _duration = Seconds(duration, "duration");
    SetLink(transform);
}

void PathTween::Startup() {
    Transform* transform = _transform.Get();
    if (!transform) return;
    std::vector<glm::vec3> points;
    points.reserve(_waypoints.size() + 1);
    points.push_back(transform->Position());
    points.insert(points.end(), _waypoints.begin(), _waypoints.end());
    _curve = PathCurve(std::move(points), _type);
}

void PathTween::Render(float eased) {
    // `AtFraction` clamps its input, so an ease that overshoots holds at the path's end instead of
    // passing it.
    if (Transform* transform = _transform.Get()) transform->SetPosition(_curve.AtFraction(eased));
}

} // namespace Engine::Tweening
