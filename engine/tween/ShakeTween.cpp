/*
 * Shakes one part of a transform by running through a precomputed list of offsets. `ShakeKicks`
 * builds the list from a seed when the tween is made, `Startup` notes the resting value, and
 * `Render` adds the offset that `OffsetAt` interpolates. Each frame starts again from the resting
 * value, so offsets do not pile up.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Engine::Tweening {

namespace {

// Draws from the generator without the library's distributions, whose results differ between
// standard libraries: the same seed gives the same shake everywhere.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint32_t seed) : _engine(seed) {}
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(_engine() >> 8) * (1.0f / 16777216.0f); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // A uniform height and a uniform angle give directions spread evenly over the sphere. The
    // height is drawn first; swapping the draws would change the result of every seed. The max
    // guards the root against rounding below zero.
    glm::vec3 Direction() {
        const float z = Range(-1.0f, 1.0f);
        const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }

private:
    std::mt19937 _engine;
};

// `direction` turned by `degrees` about a random axis square to it.
glm::vec3 Turn(const glm::vec3& direction, float degrees, ShakeRandom& random) {
    // The cross product is nearly zero when the random direction is almost parallel to
    // `direction`. The z axis is tried next, and x serves when `direction` itself lies along z.
    glm::vec3 axis = glm::cross(direction, random.Direction());
    if (glm::dot(axis, axis) < 1e-8f) axis = glm::cross(direction, glm::vec3(0.0f, 0.0f, 1.0f));
    if (glm::dot(axis, axis) < 1e-8f) axis = glm::vec3(1.0f, 0.0f, 0.0f);
    axis = glm::normalize(axis);
    const float r = glm::radians(degrees);
    // Rodrigues' rotation; the axis is square to the direction, so the last term vanishes.
    return direction * std::cos(r) + glm::cross(axis, direction) * std::sin(r);
}

} // namespace

std::vector<glm::vec3> ShakeKicks(float duration, const ShakeOptions& options, std::uint32_t seed) {
    // Half a second at 10 per second gives 5. The minimum of 2 leaves room for one real kick and
    // the closing zero.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(0.0f, duration) * std::max(0, options.vibrato))));
    const float randomness = std::clamp(options.randomness, 0.0f, 180.0f);
    // With a randomness of 90, Harmonic turns by at most 22.5 degrees either way.
    const float reach = options.randomnessMode == ShakeRandomness::Harmonic ? randomness / 4.0f : randomness;
    ShakeRandom random(seed);
    std::vector<glm::vec3> kicks;
    kicks.reserve(static_cast<std::size_t>(count));
    glm::vec3 direction = random.Direction();
    for (int k = 0; k + 1 < count; ++k) {
        // `direction` stays at unit length and apart from `kick`, so strength, fading and rounding
        // do not affect where the next one points.
        if (k > 0) direction = Turn(-direction, random.Range(-reach, reach), random);
        // For 5 kicks the factors are 1, 0.75, 0.5 and 0.25; the zero added after the loop
        // completes the row.
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count - 1) : 1.0f;
        glm::vec3 kick = direction * options.strength * fade;
        if (options.snapping) kick = glm::round(kick);
        kicks.push_back(kick);
    }
    kicks.push_back(glm::vec3(0.0f));
    return kicks;
}

ShakeTween::ShakeTween(Transform& transform, ShakeProperty property, float duration, const ShakeOptions& options,
                       std::uint32_t seed)
    : _transform(transform), _property(property), _kicks(ShakeKicks(duration, options, seed)) {
    _duration = Seconds(duration, "duration");
    SetLink(transform);
}

// With 5 kicks, progress 0.5 gives `at` = 2.5: halfway from kick 1 to kick 2, counting from 0. At
// progress 1 `at` is 5, so `step` is held at 4 and the fraction becomes 1, landing exactly on the
// last kick.
glm::vec3 ShakeTween::OffsetAt(float eased) const {
    const float steps = static_cast<float>(_kicks.size());
    const float at = std::clamp(eased, 0.0f, 1.0f) * steps;
    const std::size_t step = std::min(static_cast<std::size_t>(at), _kicks.size() - 1);
    const glm::vec3 from = step == 0 ? glm::vec3(0.0f) : _kicks[step - 1];
    return from + (_kicks[step] - from) * (at - static_cast<float>(step));
}

void ShakeTween::Startup() {
    Transform* transform = _transform.Get();
    if (!transform) return;
    switch (_property) {
    case ShakeProperty::Position: _baseVector = transform->LocalPosition(); break;
    case ShakeProperty::Rotation: _baseRotation = transform->LocalRotation(); break;
    case ShakeProperty::Scale: _baseVector = transform->LocalScale(); break;
    }
}

void ShakeTween::Render(float eased) {
    Transform* transform = _transform.Get();
    if (!transform) return;
    const glm::vec3 offset = OffsetAt(eased);
    switch (_property) {
    case ShakeProperty::Position: transform->SetLocalPosition(_baseVector + offset); break;
    // Multiplying on the right turns about the transform's own axes.
    case ShakeProperty::Rotation: transform->SetLocalRotation(_baseRotation * EulerToQuat(offset)); break;
    case ShakeProperty::Scale: transform->SetLocalScale(_baseVector + offset); break;
    }
}

} // namespace Engine::Tweening
