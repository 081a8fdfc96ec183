#include "game/Features/FakeVolumetric/PerlinNoise.h"

#include "engine/particles/ParticleRandom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Game {
namespace {

// A fixed shuffle of 0..255, repeated once so that corner lookups never wrap.
const std::array<int, 512>& Permutation() {
    static const std::array<int, 512> table = [] {
        std::array<int, 256> order{};
        std::iota(order.begin(), order.end(), 0);
        Engine::ParticleRandom random(1337);
        for (int i = 255; i > 0; --i) std::swap(order[i], order[random.Next() % static_cast<unsigned>(i + 1)]);
        std::array<int, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = order[i & 255];
        return doubled;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The dot product of the offset (x, y) with one of eight gradient directions picked by `hash`.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A whole-number cell coordinate as an index of 0..255, for any finite value however large.
int Wrap(float cell) { return std::clamp(static_cast<int>(cell - 256.0f * std::floor(cell / 256.0f)), 0, 255); }

} // namespace

float PerlinNoise(float x, float y) {
    const float cellX = std::floor(x);
    const float cellY = std::floor(y);
    const int xi = Wrap(cellX);
    const int yi = Wrap(cellY);
    const float fx = x - cellX;
    const float fy = y - cellY;
    const auto& p = Permutation();
    const int aa = p[p[xi] + yi];
    const int ab = p[p[xi] + yi + 1];
    const int ba = p[p[xi + 1] + yi];
    const int bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float bottom = Lerp(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0f, fy), u);
    const float top = Lerp(Gradient(ab, fx, fy - 1.0f), Gradient(bb, fx - 1.0f, fy - 1.0f), u);
    // The raw value stays within about -1..1; halved and centred it lands within 0..1.
    return std::clamp(0.5f * Lerp(bottom, top, v) + 0.5f, 0.0f, 1.0f);
}

} // namespace Game
