/*
 * Samples colour and alpha as two independent key lists, so each can have its own number of keys
 * and its own timing. The constructor and Between both pass through SetKeys, which sorts, and
 * Evaluate depends on that order for its binary search. One template serves both lists, with
 * lambdas telling it how to read and mix a key.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// Samples one channel group of a sorted key list; `value` reads a key's value, `blend` mixes two.
template <class Key, class Value, class Read, class Blend>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Read value, Blend blend) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    // The end checks above are what make `next - 1` valid: with t above the first time, the search
    // cannot land on the first key.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float x) { return k.time < x; });
    if (mode == Gradient::Mode::Fixed || next->time == t) return value(*next);
    const Key& prev = *(next - 1);
    // Here prev.time < t < next.time, so the divisor is above zero. Keys at 0.2 and 0.6 with t =
    // 0.3 give a factor of 0.25.
    return blend(value(prev), value(*next), (t - prev.time) / (next->time - prev.time));
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order given. Two keys at 0.5 make a hard step: the
    // first ends the ramp before it, the second starts the one after.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

} // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys, Mode mode) : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(const Color& start, const Color& end) {
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color rgb = Sample(
        _colorKeys, t, _mode, Color::White(), [](const ColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
    // Overwrites whatever alpha the colour blend produced.
    rgb.a = Sample(
        _alphaKeys, t, _mode, 1.0f, [](const AlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return rgb;
}


} // namespace Engine
