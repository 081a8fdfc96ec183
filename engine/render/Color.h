#pragma once
#include "engine/math/Color32.h"

namespace Engine {

/// A colour of four float channels, 0 to 1 in the usual range (brighter values are allowed and
/// clamped only when a colour becomes 8-bit).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static Color FromColor32(Color32 c);
    /// Each channel clamped to 0..1 and rounded to the nearest of 256 steps, halves to even.
    Color32 ToColor32() const;
    /// Straight blend from `from` (t = 0) to `to` (t = 1); t is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace Engine
