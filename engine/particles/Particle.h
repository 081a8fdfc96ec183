#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

/// One live particle, kept in its system's simulation space (ParticleSystem::WorldPosition and
/// WorldSize give the renderer world values).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 color{1.0f}; // the start colour times the colour over lifetime at its age
    float size = 1.0f;
    float age = 0.0f;      // seconds since birth
    float lifetime = 1.0f; // seconds it lives
};

} // namespace Engine
