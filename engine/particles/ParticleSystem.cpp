/*
 * Runs one particle system: Play and Stop only set flags and timers, and Simulate does the work of
 * a frame by ageing the living, emitting births and then finishing a pending stop. Emission walks
 * the frame's time along the cycle in spans, and each span turns bursts and rate into calls to
 * Spawn. A stop, whether asked for or reached at the end of a single cycle, stays pending until
 * the last particle is gone, and only then does the stop action run. Births draw from one seeded
 * generator, so the order of draws matters.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

// The colour over lifetime at `t` of a particle's life, as the particle keeps its colours.
glm::vec4 OverLife(const Gradient& ramp, float t) {
    const Color c = ramp.Evaluate(t);
    return {c.r, c.g, c.b, c.a};
}
} // namespace

// The settings are taken as given here; Awake brings them into range before the system is enabled.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : _settings(std::move(settings)), _random(_settings.randomSeed) {}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    SanitizeParticleSettings(settings, Name());
    _settings = std::move(settings);
    _random.Seed(_settings.randomSeed);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    _settings.randomSeed = seed;
    _random.Seed(seed);
}

template <class Visit>
void ParticleSystem::ForEachWithChildren(bool withChildren, const Visit& visit) {
    visit(*this);
    if (!withChildren) return;
    // The walk skips this system, which was visited above, so that no action is applied to it
    // twice.
    GetGameObject().ForEachComponentInChildren<ParticleSystem>([this, &visit](ParticleSystem& below) {
        if (&below != this) visit(below);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachWithChildren(withChildren, [](ParticleSystem& system) {
        // After a single cycle ends by itself, _playing stays true until FinishStop, so a Play in
        // that interval changes nothing. After Stop it is already false, so Play restarts the
        // cycle and cancels the pending stop action.
        if (system._playing) return;
        system._playing = true;
        system._emitting = true;
        system._stopPending = false;
        system._cycleTime = 0.0f;
        system._rateRemainder = 0.0f;
    });
}

void ParticleSystem::Stop(ParticleStopBehavior behavior, bool withChildren) {
    ForEachWithChildren(withChildren, [behavior](ParticleSystem& system) {
        if (system._playing) {
            system._playing = false;
            system._emitting = false;
            // The stop action is left to a later Simulate even when the particles are cleared
            // below, so it does not run inside this call.
            system._stopPending = true;
        }
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachWithChildren(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_emitting || !_particles.empty()) return true;
    if (!withChildren) return false;
    bool alive = false;
    GetGameObject().ForEachComponentInChildren<ParticleSystem>([this, &alive](const ParticleSystem& below) {
        alive = alive || (&below != this && (below._emitting || !below._particles.empty()));
    });
    return alive;
}

// A particle has a single size, so the largest axis stands for the whole scale: (1, -3, 2) gives
// 3.
float ParticleSystem::ScaleFactor() const {
    const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
    return std::max({scale.x, scale.y, scale.z});
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (_settings.simulationSpace == ParticleSimulationSpace::World) return particle.position;
    return GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::WorldSize(const Particle& particle) const {
    if (_settings.simulationSpace == ParticleSimulationSpace::World) return particle.size;
    return particle.size * ScaleFactor();
}

void ParticleSystem::Awake() {
    SanitizeParticleSettings(_settings, Name());
    _random.Seed(_settings.randomSeed); // the settings may have been read from a document since construction
}

void ParticleSystem::OnEnable() {
    GetScene().System<ParticleSimulation>().Register(*this);
    if (_settings.playOnAwake) Play(false); // the children get their own OnEnable
}

void ParticleSystem::OnDisable() {
    GetScene().System<ParticleSimulation>().Unregister(*this);
    _playing = false;
    _emitting = false;
    // Dropping the pending stop means that a system disabled while its particles fade does not run
    // its stop action when enabled again.
    _stopPending = false;
    _particles.clear();
}

// Ageing comes before emission so that newborn particles keep age 0 and their birth position for
// this frame. The stop check comes last so that a cycle ending now with no particles left finishes
// in the same frame.
void ParticleSystem::Simulate(float deltaTime) {
    Age(deltaTime);
    if (_emitting) Emit(deltaTime);
    if (_stopPending && !_emitting && _particles.empty()) FinishStop();
}

void ParticleSystem::Age(float deltaTime) {
    if (_particles.empty()) return;
    // This is the change in velocity for the frame: a modifier of 0.5 over 0.02 seconds gives
    // -0.0981 units per second in y.
    glm::vec3 gravity = kGravity * (_settings.gravityModifier * deltaTime);
    // Local particles turn with the system, so the inverse rotation is applied to keep gravity
    // pointing down in the world.
    if (_settings.simulationSpace == ParticleSimulationSpace::Local)
        gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    const Gradient& overLife = _settings.colorOverLifetime;
    // Survivors are moved forward over the dead in one pass, in their old order: with the second
    // of three dead, the third lands in slot 1 and the list shrinks to two.
    std::size_t kept = 0;
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) continue;
        particle.velocity += gravity;
        particle.position += particle.velocity * deltaTime;
        if (!overLife.Empty()) particle.color = particle.startColor * OverLife(overLife, particle.age / particle.lifetime);
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
}

// Splits the frame at cycle ends so that no time is lost in a loop: with a duration of 5, a cycle
// time of 4.9 and a frame of 0.3, it emits for 4.9 to 5, wraps, then emits for 0 to 0.2.
void ParticleSystem::Emit(float deltaTime) {
    const float duration = _settings.duration;
    float remaining = deltaTime;
    while (_emitting) {
        if (_cycleTime >= duration) {
            EndCycle();
            continue;
        }
        const float end = std::min(_cycleTime + remaining, duration);
        const float span = end - _cycleTime;
        // Without this exit, a remainder too small to move _cycleTime would keep the loop running
        // forever.
        if (span <= 0.0f) break; // nothing left, or less than float precision
        EmitSpan(_cycleTime, end);
        remaining -= span;
        _cycleTime = end;
    }
}

void ParticleSystem::EndCycle() {
    if (_settings.looping) {
        _cycleTime = 0.0f;
        return;
    }
    _emitting = false;
    _stopPending = true;
}

void ParticleSystem::EmitSpan(float from, float to) {
    // The span includes its start but not its end, so a burst on the border of two spans fires
    // once, in the later one.
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time >= from && burst.time < to) Spawn(burst.count);
    // The fraction of a particle is carried over: at 10 per second, a span of 0.25 gives 2.5, so 2
    // are born, and the next such span reaches 3 and bears 3.
    _rateRemainder += _settings.rateOverTime * (to - from);
    const float whole = std::floor(_rateRemainder);
    _rateRemainder -= whole;
    Spawn(static_cast<int>(whole));
}

void ParticleSystem::Spawn(int count) {
    // A negative limit would turn into a huge unsigned number, so it is raised to 0 first.
    const auto room = static_cast<std::size_t>(std::max(_settings.maxParticles, 0));
    const bool world = _settings.simulationSpace == ParticleSimulationSpace::World;
    for (int i = 0; i < count && _particles.size() < room; ++i) {
        Particle particle;
        // Lifetime, speed, size and shape are drawn in this order; changing it would give the same
        // seed different particles.
        particle.lifetime = _random.Range(_settings.startLifetime.min, _settings.startLifetime.max);
        const float speed = _random.Range(_settings.startSpeed.min, _settings.startSpeed.max);
        particle.size = _random.Range(_settings.startSize.min, _settings.startSize.max);
        const ShapeSample birth = SampleShape(_settings.shape, _random);
        particle.position = birth.position;
        particle.velocity = birth.direction * speed;
        // In world space the transform is applied once, at birth, so later moves of the system
        // leave the particle alone and WorldPosition and WorldSize return its values unchanged.
        if (world) {
            const Transform& transform = GetTransform();
            particle.position = transform.TransformPoint(birth.position);
            particle.velocity = transform.Rotation() * particle.velocity;
            particle.size *= ScaleFactor();
        }
        particle.startColor = _settings.startColor;
        particle.color = _settings.colorOverLifetime.Empty()
                             ? particle.startColor
                             : particle.startColor * OverLife(_settings.colorOverLifetime, 0.0f);
        _particles.push_back(particle);
    }
}

void ParticleSystem::FinishStop() {
    // Both flags are cleared before the action, so a Stopped handler can call Play and have it
    // take effect.
    _stopPending = false;
    _playing = false;
    switch (_settings.stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: GetGameObject().SetActive(false); break;
    case ParticleStopAction::Destroy: GetScene().Destroy(GetGameObject()); break;
    case ParticleStopAction::Callback: Stopped.Raise(*this); break;
    }
}

} // namespace Engine
