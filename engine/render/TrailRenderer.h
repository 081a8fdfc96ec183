#pragma once
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

#include <deque>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// A strip left behind by its object as it moves: each frame (after LateUpdate's movement) it
/// drops a point when the object has gone `MinVertexDistance` from the last one, and points older
/// than `Time` seconds (scene time) fall away. The newest end, at the object while emitting, has
/// the start width and the gradient's start colour; the oldest end has the end width and colour.
class TrailRenderer final : public Renderer {
public:
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }

    /// While false no points are added and the strip no longer follows the object.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Forgets every point.
    void Clear() { _points.clear(); }
    std::size_t PositionCount() const { return _points.size(); }
    /// A dropped point, 0 the oldest.
    glm::vec3 GetPosition(std::size_t index) const { return _points.at(index).position; }

    void Submit(RenderQueue& queue) const override;

    static void Describe(Serialization::TypeBuilder<TrailRenderer>& type);

protected:
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };

    float _time = 5.0f;
    float _startWidth = 0.1f;
    float _endWidth = 0.0f;
    float _minVertexDistance = 0.1f;
    Gradient _gradient;
    bool _emitting = true;
    std::deque<Point> _points; // oldest first
};

} // namespace Engine
