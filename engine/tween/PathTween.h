#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine::Tweening {

/// Moves a transform's world position along a path that begins where the transform stands when
/// the tween starts and passes through each waypoint in order, at constant speed along the path
/// (before easing). Speed-based timing measures the path's length.
class PathTween final : public TweenOptions<PathTween> {
public:
    PathTween(Transform& transform, std::vector<glm::vec3> waypoints, float duration, PathType type);

    /// The path being walked; empty until the tween starts.
    const PathCurve& Curve() const { return _curve; }

private:
    void Startup() override;
    void Render(float eased) override;
    double Distance() const override { return _curve.Length(); }

    Ref<Transform> _transform;
    std::vector<glm::vec3> _waypoints;
    PathType _type;
    PathCurve _curve;
};

} // namespace Engine::Tweening
