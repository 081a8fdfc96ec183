#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine::Tweening {

/// Which part of a transform a shake moves (all in local space, around the value it had when the
/// shake started).
enum class ShakeProperty { Position, Rotation, Scale };

/// How freely each kick of a shake turns from the last. Full: the opposite way, turned by up to
/// `randomness` degrees. Harmonic: by at most a quarter of that, so the kicks swing back and forth
/// along nearly one line, more evenly.
enum class ShakeRandomness { Full, Harmonic };

/// The shape of a shake.
struct ShakeOptions {
    /// Largest offset on each axis (units; degrees for rotation).
    glm::vec3 strength{1.0f};
    /// Kicks per second.
    int vibrato = 10;
    /// How far (degrees, 0 to 180) a kick may turn away from the direction opposite the last one.
    float randomness = 90.0f;
    /// Every offset rounded to whole units.
    bool snapping = false;
    /// The kicks shrink evenly towards nothing by the end; otherwise all are at full strength.
    bool fadeOut = true;
    ShakeRandomness randomnessMode = ShakeRandomness::Full;
    /// The same seed gives the same shake; none draws one from the manager's generator.
    std::optional<std::uint32_t> seed;
};

/// The offsets a shake passes through: max(2, round(vibrato x duration)) kicks, the last of which
/// is no offset at all, so every shake ends where it began. The shake runs through them in equal
/// steps, in straight lines from the origin.
std::vector<glm::vec3> ShakeKicks(float duration, const ShakeOptions& options, std::uint32_t seed);

/// Shakes a transform's local position, rotation or scale around its value at the start, ending
/// back on it. Linear unless an ease is set (the ease warps time through the kicks).
class ShakeTween final : public TweenOptions<ShakeTween> {
public:
    ShakeTween(Transform& transform, ShakeProperty property, float duration, const ShakeOptions& options,
               std::uint32_t seed);

    /// The offsets this shake passes through, the last one none.
    const std::vector<glm::vec3>& Kicks() const { return _kicks; }

private:
    /// The offset at eased progress `eased` (0 to 1).
    glm::vec3 OffsetAt(float eased) const;
    void Startup() override;
    void Render(float eased) override;

    Ref<Transform> _transform;
    ShakeProperty _property;
    std::vector<glm::vec3> _kicks;
    glm::vec3 _baseVector{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine::Tweening
