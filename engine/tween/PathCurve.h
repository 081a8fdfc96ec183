#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Engine::Tweening {

/// How a path joins its points: straight segments, or a smooth Catmull-Rom curve through them.
enum class PathType { Linear, CatmullRom };

/// A curve through a list of points, walked at constant speed: a fraction of the way is that
/// fraction of its length, whatever the spacing of the points. It passes through every point.
class PathCurve {
public:
    /// Catmull-Rom curves are measured in this many pieces per segment.
    static constexpr int kSamplesPerSegment = 32;

    PathCurve() = default;
    PathCurve(std::vector<glm::vec3> points, PathType type);

    /// Length along the curve (measured in straight pieces for Catmull-Rom).
    float Length() const { return _length; }
    /// The point at `fraction` of the length (clamped to 0..1). A path of no length answers its
    /// first point; an empty one the origin.
    glm::vec3 AtFraction(float fraction) const;

private:
    struct Sample {
        float distance;
        std::uint32_t segment;
        float u;
    };

    glm::vec3 OnSegment(std::size_t segment, float u) const;

    std::vector<glm::vec3> _points;
    PathType _type = PathType::Linear;
    std::vector<Sample> _samples;
    float _length = 0.0f;
};

} // namespace Engine::Tweening
