#include "game/Features/ParticleManager/SmokeParticleFx.h"

#include "engine/core/Transform.h"
#include "game/Features/Main/BusSystem.h"

#include <glm/gtc/constants.hpp>

void SmokeParticleFx::Describe(Engine::Serialization::TypeBuilder<SmokeParticleFx>& type) {
    type.Method("SpawnSmoke", &SmokeParticleFx::SpawnSmoke);
}

void SmokeParticleFx::SpawnSmoke() {
    // A system emits along its +z; turned -90 degrees about x, that is straight up.
    const glm::quat upwards = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    Game::Main::BusSystem::CallSpawnParticle(Game::Features::ParticleManager::ParticleType::TrapSmoke,
                                             GetTransform().Position(), upwards);
}
