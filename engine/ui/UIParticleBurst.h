#pragma once
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/ui/UIEffect.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

/// A burst of `count` small quads thrown out at once from the centre of its rectangle (a reward,
/// a tap), each its sprite or a plain square, in one of `colors` (drawn at random) under the
/// graphic's own colour. Each particle flies at a speed drawn from `speed` (canvas units a
/// second) in a direction within `spreadAngle` degrees around `direction` (0 to the right, 90
/// up), falls under `gravity` (canvas units a second squared, downwards) and turns at a drawn
/// `rotationSpeed` (degrees a second); over the burst's `lifetime` its size goes from `startSize`
/// to `endSize` and, with `fadeOut`, its alpha from whole to none. The burst ends with the
/// lifetime. Its mesh is rebuilt only while it plays.
///
/// The draws follow a seeded generator (`randomSeed`): each Play takes the next particles of
/// its sequence, so a scene played the same way throws the same bursts.
class UIParticleBurst final : public UIEffect {
public:
    void SetCount(int count) { _count = count; }
    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }
    void SetSpeed(RandomRange speed) { _speed = speed; }
    void SetDirection(float degrees) { _direction = degrees; }
    void SetSpreadAngle(float degrees) { _spreadAngle = degrees; }
    void SetGravity(float gravity) { _gravity = gravity; }
    void SetRotationSpeed(RandomRange degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    void SetLifetime(float seconds) { _lifetime = seconds; }
    void SetSizeOverLife(float startSize, float endSize) {
        _startSize = startSize;
        _endSize = endSize;
    }
    void SetFadeOut(bool value) { _fadeOut = value; }
    /// Restarts the generator's sequence: the same seed throws the same bursts.
    void SetRandomSeed(std::uint32_t seed);

    static void Describe(Serialization::TypeBuilder<UIParticleBurst>& type);

protected:
    void Awake() override;
    void Update() override;
    bool Begin() override;
    void End() override { _particles.clear(); }
    void PopulateMesh(MeshBuilder& mesh, const MeshContext& context) override;

private:
    struct Particle {
        glm::vec2 velocity{0.0f};
        float spin = 0.0f; // degrees a second
        Color color;
    };

    int _count = 12;
    std::vector<Color> _colors;
    RandomRange _speed{300.0f, 600.0f};
    float _direction = 90.0f;
    float _spreadAngle = 360.0f;
    float _gravity = 0.0f;
    RandomRange _rotationSpeed{0.0f};
    float _lifetime = 1.0f;
    float _startSize = 20.0f;
    float _endSize = 20.0f;
    bool _fadeOut = true;
    std::int32_t _randomSeed = 0;

    ParticleRandom _random;
    std::vector<Particle> _particles;
    float _age = 0.0f;
};

} // namespace Engine::UI
