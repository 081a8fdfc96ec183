#include "engine/particles/ParticleShape.h"

#include "engine/particles/ParticleRandom.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

ShapeSample SampleShape(const ParticleShape& shape, ParticleRandom& random) {
    constexpr float kTwoPi = glm::two_pi<float>();
    switch (shape.type) {
    case ParticleShapeType::Point: return {};
    case ParticleShapeType::Sphere: {
        const float z = random.Range(-1.0f, 1.0f);
        const float around = random.Value() * kTwoPi;
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec3 direction(ring * std::cos(around), ring * std::sin(around), z);
        // The cube root spreads births evenly through the volume rather than bunching at the centre.
        const float distance = shape.radius * std::cbrt(random.Value());
        return {direction * distance, direction};
    }
    case ParticleShapeType::Cone: {
        // Square root: even over the disc's area. The tilt grows with the distance from the centre,
        // so the rim's particles leave at the full angle.
        const float reach = std::sqrt(random.Value());
        const float around = random.Value() * kTwoPi;
        const float tilt = glm::radians(shape.angle) * reach;
        const glm::vec3 radial(std::cos(around), std::sin(around), 0.0f);
        const glm::vec3 direction = radial * std::sin(tilt) + glm::vec3(0.0f, 0.0f, std::cos(tilt));
        return {radial * (shape.radius * reach), direction};
    }
    }
    return {};
}

} // namespace Engine
