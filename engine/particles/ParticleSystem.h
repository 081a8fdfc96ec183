#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSettings.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
} // namespace Serialization

/// A small CPU particle effect: emits particles by rate and bursts from a shape, moves, colours and
/// ages them, and stops by itself at the end of a non-looping cycle or when told to. Simulated by
/// the scene's ParticleSimulation (see there for when), only while the component is enabled.
///
/// A system is alive while it emits or has particles. Once stopped (by Stop, or by a non-looping
/// cycle ending) its stop action runs exactly once, in the first simulation pass that finds it
/// stopped with no particle left; playing again before then cancels it. With the Callback action
/// the `Stopped` event is raised. Disabling the component clears it silently: no stop action.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return _settings; }
    /// Replaces the settings (out-of-range fields are corrected with a warning) and restarts the
    /// random sequence from their seed. Live particles keep going; new ones follow the new settings.
    void SetSettings(ParticleSettings settings);
    /// The colour of particles born from now on.
    void SetStartColor(const glm::vec4& color) { _settings.startColor = color; }
    /// Restarts the random sequence from `seed`, so the next particles repeat those of that seed.
    void SetRandomSeed(std::uint32_t seed);

    /// Starts a new cycle from its beginning; a system already playing carries on unchanged.
    /// `withChildren` plays the active systems below this object too.
    void Play(bool withChildren = true);
    /// Ends emission; live particles either run out their lives or are cleared at once.
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting, bool withChildren = true);
    /// Removes every live particle; emission goes on if the system is playing.
    void Clear(bool withChildren = true);

    /// From Play until Stop, or until a non-looping cycle has ended and its particles have died.
    bool IsPlaying() const { return _playing; }
    /// Whether new particles are being born.
    bool IsEmitting() const { return _emitting; }
    /// Emitting or holding particles (with `withChildren`, any active system below counts too).
    bool IsAlive(bool withChildren = true) const;

    std::size_t ParticleCount() const { return _particles.size(); }
    /// The live particles, oldest first, in the simulation space.
    std::span<const Particle> Particles() const { return _particles; }
    /// A particle's world position (local-space particles follow the system's transform).
    glm::vec3 WorldPosition(const Particle& particle) const;
    /// A particle's world size: local-space particles scale with the system's largest scale axis
    /// now; world-space ones took it at birth.
    float WorldSize(const Particle& particle) const;

    /// Raised when a system whose stop action is Callback has stopped and its last particle died.
    Event<ParticleSystem&> Stopped;

    /// Documents author the settings as one field (see ParticleDocuments.h).
    static void Describe(Serialization::TypeBuilder<ParticleSystem>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;

    /// One simulation step of `deltaTime` seconds: age and move, emit, then check for the stop.
    void Simulate(float deltaTime);
    void Age(float deltaTime);
    void Emit(float deltaTime);
    /// Births due within [from, to) of the current cycle.
    void EmitSpan(float from, float to);
    /// A looping cycle starts over; a single one ends emission.
    void EndCycle();
    void Spawn(int count);
    void FinishStop();
    /// Hands `visit` this system, then (with `withChildren`) the systems below it.
    template <class Visit>
    void ForEachWithChildren(bool withChildren, const Visit& visit);
    float ScaleFactor() const;

    ParticleSettings _settings;
    ParticleRandom _random;
    std::vector<Particle> _particles;
    float _cycleTime = 0.0f;       // seconds into the current cycle
    float _rateRemainder = 0.0f;   // fraction of a particle carried to the next step
    bool _playing = false;
    bool _emitting = false;
    bool _stopPending = false;     // stopped; the stop action waits for the last particle
};

} // namespace Engine
