#include "engine/ui/ShineEffect.h"

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"

#include <cmath>
#include <cstddef>

namespace Engine::UI {

namespace {

// A convex outline of at most eight corners: the band's four, cut by two upright lines.
struct Outline {
    glm::vec2 points[8];
    std::size_t count = 0;
};

// Keeps the part of `in` on the side of x = edge that `keepAbove` names.
Outline CutAt(const Outline& in, float edge, bool keepAbove) {
    Outline out;
    auto inside = [&](glm::vec2 p) { return keepAbove ? p.x >= edge : p.x <= edge; };
    for (std::size_t i = 0; i < in.count; ++i) {
        const glm::vec2 a = in.points[i];
        const glm::vec2 b = in.points[(i + 1) % in.count];
        if (inside(a)) out.points[out.count++] = a;
        if (inside(a) != inside(b)) {
            const float t = (edge - a.x) / (b.x - a.x);
            out.points[out.count++] = {edge, a.y + (b.y - a.y) * t};
        }
    }
    return out;
}

} // namespace

bool ShineEffect::Begin() {
    _clock = 0.0f;
    return _duration > 0.0f;
}

void ShineEffect::Update() {
    if (!IsPlaying()) return;
    const bool wasSweeping = Sweeping();
    _clock += FrameSeconds();
    const float period = _duration + _interval;
    if (_clock >= period) _clock = std::fmod(_clock, period);
    // Between sweeps the (empty) mesh stays as it is.
    if (wasSweeping || Sweeping()) SetVerticesDirty();
}

void ShineEffect::PopulateMesh(MeshBuilder& mesh, const MeshContext& context) {
    if (!Sweeping()) return;
    const Rect rect = GetRectTransform().GetRect();
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f || _width <= 0.0f) return;
    AtlasRegion region = context.atlas.White();
    if (Sprite* sprite = GetSprite()) {
        const auto found = context.sprites.Find(*sprite, SpriteCache::RasterSize(glm::vec2(_width, rect.size.y) * context.pixelsPerUnit),
                                                context.atlas);
        if (!found) return;
        region = *found;
    }
    // The band's centre line crosses mid-height at `centre`; it leans `slant` to the right at the
    // top and as much to the left at the bottom. It starts and ends wholly outside the rectangle.
    const float slant = std::tan(glm::radians(_angle)) * rect.size.y * 0.5f;
    const float reach = _width * 0.5f + std::abs(slant);
    const float from = rect.min.x - reach, to = rect.Max().x + reach;
    const float centre = from + (to - from) * (_clock / _duration);
    const float half = _width * 0.5f, bottom = rect.min.y, top = rect.Max().y;
    Outline band;
    band.points[0] = {centre - slant - half, bottom};
    band.points[1] = {centre + slant - half, top};
    band.points[2] = {centre + slant + half, top};
    band.points[3] = {centre - slant + half, bottom};
    band.count = 4;
    const Outline shown = CutAt(CutAt(band, rect.min.x, true), rect.Max().x, false);
    if (shown.count < 3) return;

    const Color32 color = VertexColor();
    auto uvOf = [&](glm::vec2 p) {
        // Across the band from its left edge, and up it from the bottom; rows run from the top.
        const float up = (p.y - bottom) / rect.size.y;
        const float across = (p.x - (centre + slant * (2.0f * up - 1.0f))) / _width + 0.5f;
        return glm::vec2(region.uvMin.x + (region.uvMax.x - region.uvMin.x) * across,
                         region.uvMax.y - (region.uvMax.y - region.uvMin.y) * up);
    };
    const std::uint32_t first = mesh.AddVertex(shown.points[0], color, uvOf(shown.points[0]));
    for (std::size_t i = 1; i < shown.count; ++i) mesh.AddVertex(shown.points[i], color, uvOf(shown.points[i]));
    for (std::uint32_t i = 1; i + 1 < shown.count; ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

void ShineEffect::Describe(Serialization::TypeBuilder<ShineEffect>& type) {
    type.Base<UIEffect>();
    type.Field("width", &ShineEffect::_width).Above(0);
    type.Field("angle", &ShineEffect::_angle).Min(-60).Max(60);
    type.Field("duration", &ShineEffect::_duration).Above(0);
    type.Field("interval", &ShineEffect::_interval).Min(0);
}

} // namespace Engine::UI
