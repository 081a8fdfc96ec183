#pragma once
#include "engine/math/Color32.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine::UI {

/// One corner of an interface triangle: where it stands in its graphic's own space (canvas
/// units, the rectangle's pivot at the origin), its colour, and where it falls on the atlas
/// (0..1 from the atlas's top-left).
struct UIVertex {
    glm::vec2 position{0.0f};
    Color32 color{255, 255, 255, 255};
    glm::vec2 uv{0.0f};
};

/// What a graphic builds its look into: corners and triangles of them. Graphics that draw their
/// own shapes (lines, bursts) fill it themselves; quads have a shorthand.
class MeshBuilder {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    /// Adds a corner; answers its index for AddTriangle.
    std::uint32_t AddVertex(const UIVertex& vertex) {
        _vertices.push_back(vertex);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }
    std::uint32_t AddVertex(glm::vec2 position, Color32 color, glm::vec2 uv = {0.0f, 0.0f}) {
        return AddVertex({position, color, uv});
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    /// An upright quad over `rect` showing the atlas area `uv` (min at the top-left, max at the
    /// bottom-right of the picture), in one colour.
    void AddQuad(const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) {
        const glm::vec2 lo = rect.min, hi = rect.Max();
        const std::uint32_t first = AddVertex({lo.x, lo.y}, color, {uvMin.x, uvMax.y});
        AddVertex({lo.x, hi.y}, color, {uvMin.x, uvMin.y});
        AddVertex({hi.x, hi.y}, color, {uvMax.x, uvMin.y});
        AddVertex({hi.x, lo.y}, color, {uvMax.x, uvMax.y});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    std::vector<UIVertex>& Vertices() { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    bool Empty() const { return _indices.empty(); }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine::UI
