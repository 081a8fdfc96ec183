#pragma once
#include <glm/glm.hpp>

#include <initializer_list>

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

/// The upright box around `rect` placed by the plane transform `m`.
inline Rect Bounds(const Rect& rect, const glm::mat3& m) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 corner : {rect.min, rect.Max(), glm::vec2(rect.min.x, rect.Max().y), glm::vec2(rect.Max().x, rect.min.y)}) {
        const glm::vec2 p(m * glm::vec3(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

/// Where both rectangles are (empty, of no size, when they do not meet).
inline Rect Intersection(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.Max(), b.Max());
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

} // namespace Engine::UI
