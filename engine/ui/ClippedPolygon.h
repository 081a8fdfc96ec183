#pragma once
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/Rect.h"

#include <cmath>
#include <cstdint>

namespace Engine::UI {

/// A triangle or a quad of interface corners cut by the four edges of an upright rectangle: at
/// most eight corners, each with its colour and texture point carried along the cut edges. What
/// is left is convex, to be laid down as a fan.
struct ClippedPolygon {
    UIVertex corners[8];
    int count = 0;

    void Add(const UIVertex& v) { corners[count++] = v; }

    void ClipTo(const Rect& rect) {
        ClipEdge([&](glm::vec2 p) { return p.x - rect.min.x; });
        ClipEdge([&](glm::vec2 p) { return rect.Max().x - p.x; });
        ClipEdge([&](glm::vec2 p) { return p.y - rect.min.y; });
        ClipEdge([&](glm::vec2 p) { return rect.Max().y - p.y; });
    }

private:
    // Keeps the part where `inside` is not negative.
    template <class Inside>
    void ClipEdge(const Inside& inside) {
        UIVertex kept[8];
        int keptCount = 0;
        for (int i = 0; i < count; ++i) {
            const UIVertex& a = corners[i];
            const UIVertex& b = corners[(i + 1) % count];
            const float da = inside(a.position), db = inside(b.position);
            if (da >= 0.0f) kept[keptCount++] = a;
            if ((da >= 0.0f) != (db >= 0.0f) && keptCount < 8) {
                const float t = da / (da - db);
                auto lerp = [t](std::uint8_t x, std::uint8_t y) {
                    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
                };
                kept[keptCount++] = {a.position + (b.position - a.position) * t,
                                     {lerp(a.color.r, b.color.r), lerp(a.color.g, b.color.g), lerp(a.color.b, b.color.b),
                                      lerp(a.color.a, b.color.a)},
                                     a.uv + (b.uv - a.uv) * t};
            }
        }
        count = keptCount;
        for (int i = 0; i < count; ++i) corners[i] = kept[i];
    }
};

} // namespace Engine::UI
