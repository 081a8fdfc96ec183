#pragma once
#include <glm/glm.hpp>

namespace Engine::UI {

/// An upright rectangle in canvas units, y up: its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Edges count as inside; an empty or inside-out rectangle holds nothing.
    bool Contains(glm::vec2 point) const {
        return size.x > 0.0f && size.y > 0.0f && point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine::UI
