#pragma once
#include <glm/vec3.hpp>

namespace Engine {

class ParticleRandom;

enum class ParticleShapeType {
    Point,  // every particle from the origin, straight along +z
    Sphere, // from anywhere inside the sphere, straight out from its centre
    Cone,   // from a disc in the xy plane, spreading from +z up to the cone's angle at the rim
};

/// Where, in the system's own space, particles are born and which way they set off.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f; // sphere radius, or the cone's disc radius
    float angle = 25.0f; // the cone's half-angle in degrees, 0..90
};

/// A birth point and a unit direction of travel, in the system's own space.
struct ShapeSample {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// Draws one birth point and direction from `shape`.
ShapeSample SampleShape(const ParticleShape& shape, ParticleRandom& random);

} // namespace Engine
