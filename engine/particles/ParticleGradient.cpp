/*
 * Evaluates a colour ramp from two independent lists of keys. The constructor sorts both once, and
 * Evaluate() relies on that order when it samples each list at the same clamped time and joins the
 * results.
 */
#include "engine/particles/ParticleGradient.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys that share a time keep their given order and can form a sharp step from the
    // first to the last of them.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The value of sorted `keys` at `t`, through `value`, blending between the two keys around it.
template <class Key, class Value, class Read>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Read value) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    // The two returns above leave `t` strictly between the end times, so the key found here exists
    // and has one before it. With keys at 0, 0.5 and 1 and `t` at 0.625, the neighbours are 0.5
    // and 1 and the blend is 0.25.
    const auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float at, const Key& k) { return at < k.time; });
    const Key& next = *after;
    const Key& previous = *(after - 1);
    const float span = next.time - previous.time;
    const float blend = span > 0.0f ? (t - previous.time) / span : 1.0f;
    return glm::mix(value(previous), value(next), blend);
}

} // namespace

ParticleGradient::ParticleGradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

glm::vec4 ParticleGradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 color = Sample(_colorKeys, t, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
    const float alpha = Sample(_alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {color, alpha};
}

} // namespace Engine
