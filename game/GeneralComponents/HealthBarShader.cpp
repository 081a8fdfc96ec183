/*
 * Computes the colour of one bar pixel and registers that function as a shader. ShadeHealthBar
 * works through layers and returns at the first that applies: outside the outline, border, empty
 * part, then the fill with its pulse. OutlineDistance supplies the signed distance that the first
 * two layers test, with a formula chosen by the material's keywords. No state is kept between
 * pixels.
 */
#include "game/GeneralComponents/HealthBarShader.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::GeneralComponents {

using Engine::Color;
using Engine::Material;
using Engine::PixelInput;
using Engine::Shader;

namespace {

// Ids are looked up once, not per pixel. The names must match those registered in HealthBarShader
// and those HealthBar writes.
const int kHealth = Shader::PropertyToID("_healthNormalized");
const int kLowLife = Shader::PropertyToID("_lowLifeThreshold");
const int kWaveAmp = Shader::PropertyToID("_waveAmp");
const int kWaveFreq = Shader::PropertyToID("_waveFreq");
const int kWaveSpeed = Shader::PropertyToID("_waveSpeed");
const int kFillColor = Shader::PropertyToID("_fillColor");
const int kBackgroundColor = Shader::PropertyToID("_backgroundColor");
const int kBorderWidth = Shader::PropertyToID("_borderWidth");
const int kBorderColor = Shader::PropertyToID("_borderColor");

// The low-health pulse: up to this much white, this many radians per second.
constexpr float kPulseWhite = 0.35f;
// One full pulse takes 2 pi / 8, about 0.79 seconds.
constexpr float kPulseRate = 8.0f;

// Signed distance to the outline in units of the bar's height, negative inside. `p` is the
// point with x in 0..aspect and y in 0..1.
float OutlineDistance(const Material& m, glm::vec2 p, float aspect) {
    // The circle wins if both keywords are on. The box keyword is not read, since the rectangle is
    // the fallback.
    const bool circle = m.IsKeywordEnabled("_SHAPE_CIRCLE");
    const bool rhombus = !circle && m.IsKeywordEnabled("_SHAPE_RHOMBUS");
    if (!circle && !rhombus) {
        // q is how far the point lies past the edges on each axis. With aspect 4, p = (0.1, 0.5)
        // gives q = (-0.1, -0.5) and the result -0.1: a tenth of the height inside the left edge.
        const glm::vec2 half(aspect * 0.5f, 0.5f);
        const glm::vec2 q = glm::abs(p - half) - half;
        return std::max(q.x, q.y);
    }
    // Both rounded shapes are a radius swept along the bar's middle line.
    const float radius = 0.5f * std::min(aspect, 1.0f);
    // Subtracts the nearest point of the middle line. With aspect 4 the radius is 0.5, so p =
    // (0.2, 0.5) gives q = (-0.3, 0) and a circle distance of -0.2. Limiting the radius to half
    // the aspect keeps the clamp's bounds in order on bars taller than wide.
    const glm::vec2 q(p.x - std::clamp(p.x, radius, aspect - radius), p.y - 0.5f);
    if (circle) return glm::length(q) - radius;
    // The factor turns the diamond's |x| + |y| measure into perpendicular distance along the
    // slanted edges, so the border keeps its width there.
    return (std::abs(q.x) + std::abs(q.y) - radius) * (1.0f / std::numbers::sqrt2_v<float>);
}

} // namespace

Color ShadeHealthBar(const Material& m, const PixelInput& in) {
    // The floor keeps the radius above zero for a degenerate bar. Scaling u by the aspect below
    // puts both axes in units of the height.
    const float aspect = std::max(in.aspect, 1e-3f);
    const float distance = OutlineDistance(m, {in.uv.x * aspect, in.uv.y}, aspect);
    if (distance > 0.0f) return Color::Clear();
    // With width 0.12, a pixel at -0.05 is border and one at -0.2 is not. Width 0 draws no border,
    // as distances above 0 have already returned.
    if (distance > -m.GetFloat(kBorderWidth)) return m.GetColor(kBorderColor);

    const float level = std::clamp(m.GetFloat(kHealth), 0.0f, 1.0f);
    float edge = level;
    // At 0 and 1 the edge stays straight, so an empty bar shows no sliver of fill and a full one
    // no gap. At level 0.5 with amplitude 0.02 it moves between 0.48 and 0.52.
    if (level > 0.0f && level < 1.0f)
        edge += m.GetFloat(kWaveAmp) *
                std::sin(2.0f * std::numbers::pi_v<float> * m.GetFloat(kWaveFreq) * in.uv.y +
                         m.GetFloat(kWaveSpeed) * in.time);
    if (in.uv.x >= edge) return m.GetColor(kBackgroundColor);

    Color fill = m.GetColor(kFillColor);
    // The white share swings between 0 and 0.35. A threshold of 0 turns the pulse off, because at
    // level 0 the pixels inside the outline have already returned the background.
    if (level <= m.GetFloat(kLowLife)) {
        const float white = kPulseWhite * (0.5f + 0.5f * std::sin(kPulseRate * in.time));
        const float alpha = fill.a;
        fill = Color::Lerp(fill, Color::White(), white);
        // Undoes the lerp's effect on alpha, so a translucent fill stays equally translucent while
        // pulsing.
        fill.a = alpha;
    }
    return fill;
}

const Shader& HealthBarShader() {
    // The static makes registration happen once, on the first call. HealthBar writes all ten
    // properties at Start, so these defaults show on materials set up some other way.
    static const Shader& shader = *Shader::Register({kHealthBarShaderName,
                                                     {
                                                         {"_healthNormalized", 1.0f},
                                                         {"_lowLifeThreshold", 0.25f},
                                                         {"_waveAmp", 0.02f},
                                                         {"_waveFreq", 1.5f},
                                                         {"_waveSpeed", 3.0f},
                                                         {"_fillColor", Color{0.3f, 0.85f, 0.3f, 1.0f}},
                                                         {"_backgroundColor", Color{0.1f, 0.1f, 0.12f, 0.85f}},
                                                         {"_borderWidth", 0.12f},
                                                         {"_borderColor", Color::Black()},
                                                         {"_shape", 1},
                                                     },
                                                     Engine::BlendMode::Alpha,
                                                     true,
                                                     nullptr,
                                                     &ShadeHealthBar});
    return shader;
}

} // namespace Game::GeneralComponents
