// Trap smoke asks the hub for a TrapSmoke effect where its object stands, pointing up.
#include "engine/core/Scene.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/ParticleManager/SmokeParticleFx.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Game::Features::ParticleManager::ParticleType;
using Game::Main::BusSystem;

struct Request {
    ParticleType type;
    glm::vec3 position;
    glm::quat rotation;
};

// The optional tells an event that never came from one with default values. A second event would
// overwrite the first.
struct Listener {
    std::optional<Request> heard;
    void OnSpawnParticle(ParticleType type, glm::vec3 position, glm::quat rotation) { heard = {type, position, rotation}; }
};

TEST(SmokeParticleFx, AsksForTrapSmokeAtItsWorldPositionEmittingUpwards) {
    Listener listener;
    BusSystem::SpawnParticle.Subscribe(&listener, &Listener::OnSpawnParticle);
    {
        Engine::Scene scene;
        Engine::GameObject& trap = scene.CreateObject("Trap");
        trap.GetTransform().SetPosition({4, 0, 2});
        Engine::GameObject& vent = scene.CreateObject("Vent", &trap.GetTransform());
        // The vent is a child one unit above the trap, so its world position is (4, 0, 2) + (0, 1,
        // 0) = (4, 1, 2). Sending the local position would give (0, 1, 0) and fail below.
        vent.GetTransform().SetLocalPosition({0, 1, 0});
        vent.AddComponent<SmokeParticleFx>().SpawnSmoke();
    }
    // Done before the first ASSERT, which returns from the test on failure and would leave the hub
    // with a pointer to a dead local.
    BusSystem::SpawnParticle.Unsubscribe(&listener, &Listener::OnSpawnParticle);

    ASSERT_TRUE(listener.heard);
    EXPECT_EQ(listener.heard->type, ParticleType::TrapSmoke);
    EXPECT_EQ(listener.heard->position, glm::vec3(4, 1, 2));
    const glm::vec3 emission = listener.heard->rotation * glm::vec3(0, 0, 1); // systems emit along +z
    EXPECT_NEAR(emission.y, 1.0f, 1e-5f);
}

} // namespace
