#pragma once
#include <cstdint>

namespace Engine {

/// The particle systems' own seeded generator (SplitMix64): the same seed gives the same particles
/// on every run and every standard library, which the library's distributions do not promise.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0) { Seed(seed); }

    /// Restarts the sequence of `seed`.
    void Seed(std::uint32_t seed) { _state = seed; }

    /// The next 32 random bits.
    std::uint32_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    /// A float in [0, 1), from the top 24 bits so that every value is exact.
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    /// A float between `low` and `high` (either may be the larger).
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    std::uint64_t _state = 0;
};

} // namespace Engine
