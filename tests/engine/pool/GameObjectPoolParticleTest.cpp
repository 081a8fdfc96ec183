/*
 * Lends one burst effect from a pool twice and watches it come home each time. The factory builds
 * the effect with a particle system and a component that hands the object back once the system
 * reports that it stopped. Frames are ticked by hand, so each step of the loan can be checked
 * through the pool's counts. The second loan has to give the same object at a new place, with a
 * fresh burst and nothing logged.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pool/GameObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

/// Sends its finished effect back to the pool it came from, as pooled effects do.
class ReturnWhenStopped : public Component {
public:
    explicit ReturnWhenStopped(GameObjectPool& pool) : _pool(pool) {}

protected:
    // The particle system has to be on the object before this component is added, since the result
    // of GetComponent is used unchecked.
    void Awake() override { GetComponent<ParticleSystem>()->Stopped.Subscribe(this, &ReturnWhenStopped::Return); }

private:
    void Return(ParticleSystem& system) { _pool.Release(system.GetGameObject()); }
    GameObjectPool& _pool; // the test's pool outlives its scene's objects
};

TEST(PooledParticles, AFinishedEffectReturnsToItsPoolOnStopAndIsReused) {
    LogCapture log;
    // Standing before the scene, the pool is destroyed after it, so the reference held by each
    // ReturnWhenStopped stays valid while the scene's objects go.
    std::unique_ptr<GameObjectPool> pool; // made below, once the factory can name it
    Scene scene;
    GameObject& root = scene.CreateObject("ParticlePool");
    ParticleSettings hit;
    hit.duration = 0.25f;
    hit.looping = false;
    hit.rateOverTime = 0.0f;
    hit.bursts = {{0.0f, 3}};
    hit.startLifetime = 0.5f;
    hit.startSpeed = 0.0f;
    hit.shape.type = ParticleShapeType::Point;
    hit.simulationSpace = ParticleSimulationSpace::World;
    hit.stopAction = ParticleStopAction::Callback;

    int made = 0;
    pool = std::make_unique<GameObjectPool>(root.GetTransform(), [&]() -> GameObject& {
        ++made;
        GameObject& effect = scene.CreateObject("Hit");
        effect.AddComponent<ParticleSystem>(hit);
        effect.AddComponent<ReturnWhenStopped>(*pool);
        return effect;
    });
    pool->Prewarm(1);
    ASSERT_EQ(pool->IdleCount(), 1u);
    // The factory gives the effect no parent, so finding it under the root shows that the pool put
    // it there.
    EXPECT_FALSE(root.GetTransform().GetChild(0)->GetComponent<ParticleSystem>()->IsAlive())
        << "a prewarmed effect waits cleared";

    GameObject& first = pool->Get({1, 0, 0}, glm::quat(1, 0, 0, 0));
    ParticleSystem& system = *first.GetComponent<ParticleSystem>();
    system.Play(); // already playing on enable: no second burst
    scene.Tick(0.25f);
    // A second burst from the extra Play would make this 6.
    ASSERT_EQ(system.ParticleCount(), 3u);
    EXPECT_EQ(system.WorldPosition(system.Particles()[0]), glm::vec3(1, 0, 0));

    // The 0.25 s duration is over after the first tick, but the particles live for 0.5 s, so the
    // effect has to stay lent until they are gone.
    scene.Tick(0.25f);
    EXPECT_EQ(pool->LentCount(), 1u) << "still showing";
    scene.Tick(0.25f); // the last particle dies: the stop callback releases it
    EXPECT_EQ(pool->LentCount(), 0u);
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_FALSE(first.ActiveSelf());

    GameObject& second = pool->Get({5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(made, 1);
    scene.Tick(0.25f);
    ASSERT_EQ(system.ParticleCount(), 3u);
    // In world space a particle doesn't follow its object, so this position also shows that the
    // object was moved before the burst.
    EXPECT_EQ(system.WorldPosition(system.Particles()[0]), glm::vec3(5, 0, 0));
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_EQ(pool->IdleCount(), 1u) << "back again after its second showing";
    EXPECT_TRUE(log.Lines().empty()) << "no double release along the way";
}

} // namespace
