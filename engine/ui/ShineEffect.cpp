/*
 * Draws a slanted band that sweeps from left to right across a rectangle, then rests for an
 * interval before the next sweep. Update advances the clock and asks for a rebuild while the band
 * moves; PopulateMesh turns the clock into a position, clips the band to the rectangle and adds it
 * as triangles. Both rely on Sweeping to tell the moving part of the period from the rest.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/ClippedPolygon.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCache.h"

#include <cmath>

namespace Engine::UI {

bool ShineEffect::Begin() {
    _clock = 0.0f;
    return _duration > 0.0f;
}

void ShineEffect::Update() {
    if (!IsPlaying()) return;
    // Taken before the clock moves, so the frame that ends a sweep still rebuilds and the last
    // band does not linger through the interval.
    const bool wasSweeping = Sweeping();
    _clock += FrameSeconds();
    const float period = _duration + _interval;
    // Keeps the remainder rather than restarting at 0: with a duration of 1 and an interval of 2,
    // a clock of 3.25 becomes 0.25.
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
        const glm::vec2 pixels = glm::vec2(_width, rect.size.y) * context.pixelsPerUnit;
        const auto found = context.sprites.Find(*sprite, SpriteCache::RasterSize(pixels), context.atlas);
        if (!found) return;
        region = *found;
    }
    // The band's centre line crosses mid-height at `centre`; it leans `slant` to the right at the
    // top and as much to the left at the bottom. It starts and ends wholly outside the rectangle.
    const float slant = std::tan(glm::radians(_angle)) * rect.size.y * 0.5f;
    // At 45 degrees, height 100 and width 40, slant is 50 and reach 70. Over x from -100 to 100
    // the centre runs from -170 to 170, and at the start the band's top right corner just touches
    // the left edge.
    const float reach = _width * 0.5f + std::abs(slant);
    const float from = rect.min.x - reach, to = rect.Max().x + reach;
    const float centre = from + (to - from) * (_clock / _duration);
    const float half = _width * 0.5f, bottom = rect.min.y, top = rect.Max().y;
    const Color32 color = VertexColor();
    // Texture rows run from the top.
    ClippedPolygon band;
    band.Add({{centre - slant - half, bottom}, color, {region.uvMin.x, region.uvMax.y}});
    band.Add({{centre + slant - half, top}, color, {region.uvMin.x, region.uvMin.y}});
    band.Add({{centre + slant + half, top}, color, {region.uvMax.x, region.uvMin.y}});
    band.Add({{centre - slant + half, bottom}, color, {region.uvMax.x, region.uvMax.y}});
    band.ClipTo(rect);
    if (band.count < 3) return;
    const std::uint32_t first = mesh.AddVertex(band.corners[0]);
    for (int i = 1; i < band.count; ++i) mesh.AddVertex(band.corners[i]);
    const auto count = static_cast<std::uint32_t>(band.count);
    // A fan from the first corner suffices because a parallelogram clipped to a rectangle stays
    // convex: five corners give 0-1-2, 0-2-3 and 0-3-4, offset by `first`.
    for (std::uint32_t i = 1; i + 1 < count; ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

void ShineEffect::Describe(Serialization::TypeBuilder<ShineEffect>& type) {
    type.Base<UIEffect>();
    type.Field("width", &ShineEffect::_width).Above(0);
    // The tangent in PopulateMesh grows without bound towards 90 degrees; at 60 it is about 1.73.
    type.Field("angle", &ShineEffect::_angle).Min(-60).Max(60);
    type.Field("duration", &ShineEffect::_duration).Above(0);
    type.Field("interval", &ShineEffect::_interval).Min(0);
}

} // namespace Engine::UI
