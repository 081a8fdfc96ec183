#pragma once
#include "engine/particles/ParticleShape.h"
#include "engine/render/Gradient.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// A value drawn for each particle at its birth, between two constants (equal: a fixed value).
struct RandomRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr RandomRange() = default;
    constexpr RandomRange(float value) : min(value), max(value) {}
    constexpr RandomRange(float low, float high) : min(low), max(high) {}
};

/// Particles emitted all at once, at a time within every cycle of the system.
struct ParticleBurst {
    float time = 0.0f; // seconds from the start of the cycle
    int count = 0;
};

/// Where live particles are kept: relative to the system (they follow it) or in the world.
enum class ParticleSimulationSpace { Local, World };
/// What a system does once it has been stopped, or has ended by itself, and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };
/// How Stop treats the particles already alive.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// Everything authored about one particle system, as plain data for the serialization layer to fill.
struct ParticleSettings {
    float duration = 5.0f; // seconds of one emission cycle
    bool looping = true;   // false: emission ends after one cycle
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts{};
    RandomRange startLifetime{5.0f}; // seconds
    RandomRange startSpeed{5.0f};    // units per second along the shape's direction
    RandomRange startSize{1.0f};     // world units
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f; // times 9.81 units per second squared, downwards in the world
    ParticleShape shape;
    Gradient colorOverLifetime; // multiplies the start colour; no keys: no change
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000; // births beyond it are dropped
    bool playOnAwake = true; // plays each time the system is enabled
    ParticleStopAction stopAction = ParticleStopAction::None;
    std::uint32_t randomSeed = 0;
};

/// Brings out-of-range fields of `settings` back into range, logging a warning for each that names
/// `owner` (the system's object), the field, the value found and the value used instead.
void SanitizeParticleSettings(ParticleSettings& settings, std::string_view owner);

} // namespace Engine
