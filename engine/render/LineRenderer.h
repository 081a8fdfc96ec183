#pragma once
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A strip through a list of points that always faces the camera (a beam, a wire). Its width
/// goes from the start width at the first point to the end width at the last, and its colour
/// follows the gradient along its length. Without a material it shows the gradient's colours;
/// with one, they tint the material's look.
class LineRenderer final : public Renderer {
public:
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    std::size_t PositionCount() const { return _positions.size(); }
    /// Out-of-range indices are ignored.
    void SetPosition(std::size_t index, const glm::vec3& position);

    /// Points in world space (the default) or in the object's own space.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }

    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }

    void Submit(RenderQueue& queue) const override;

    static void Describe(Serialization::TypeBuilder<LineRenderer>& type);

private:
    std::vector<glm::vec3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Gradient _gradient;
};

} // namespace Engine
