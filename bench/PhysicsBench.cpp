// One physics step of a full lane: 250 kinematic enemies walked by MovePosition through 12 trap
// triggers, as the enemy movement does on every step of a running level.
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;

constexpr int kEnemies = 250;
constexpr int kTraps = 12;
constexpr float kLaneLength = 60.0f;
constexpr float kStep = Time::kFixedDeltaTime;

// Counts the contacts its trap reports, so the run shows the triggers are really crossed.
class ContactCounter : public Component {
public:
    explicit ContactCounter(long& count) : _count(count) {}

protected:
    void OnTriggerEnter(Collider&) override { ++_count; }
    void OnTriggerExit(Collider&) override { ++_count; }

private:
    long& _count;
};

struct Walker {
    Rigidbody* body;
    float speed; // along z; turns back at the ends of the lane
};

void BM_PhysicsStepLane(benchmark::State& state) {
    Scene scene;
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    long contacts = 0;
    for (int i = 0; i < kTraps; ++i) {
        GameObject& trap = scene.CreateObject("Trap");
        trap.GetTransform().SetPosition({0.0f, 0.5f, (i + 0.5f) * kLaneLength / kTraps});
        auto& box = trap.AddComponent<BoxCollider>();
        box.SetSize({6.0f, 2.0f, 1.5f});
        box.SetIsTrigger(true);
        trap.AddComponent<ContactCounter>(contacts);
    }
    std::vector<Walker> walkers;
    for (int i = 0; i < kEnemies; ++i) {
        GameObject& enemy = scene.CreateObject("Enemy");
        const float x = -2.5f + 5.0f * static_cast<float>(i % 10) / 9.0f;
        const float z = kLaneLength * static_cast<float>((i * 37) % kEnemies) / kEnemies;
        enemy.GetTransform().SetPosition({x, 0.9f, z});
        auto& capsule = enemy.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        auto& body = enemy.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        walkers.push_back({&body, 1.0f + static_cast<float>(i % 5) * 0.5f});
    }

    auto walk = [&] {
        for (Walker& w : walkers) {
            glm::vec3 p = w.body->GetTransform().Position();
            if ((p.z > kLaneLength && w.speed > 0) || (p.z < 0 && w.speed < 0)) w.speed = -w.speed;
            p.z += w.speed * kStep;
            w.body->MovePosition(p);
        }
        world.OnPhysicsStep(kStep);
    };
    for (int i = 0; i < 10; ++i) walk(); // bodies built, pairs settled
    contacts = 0;
    for (auto _ : state) walk();
    state.counters["contacts/step"] = benchmark::Counter(static_cast<double>(contacts) / state.iterations());
}
BENCHMARK(BM_PhysicsStepLane)->Unit(benchmark::kMicrosecond);

} // namespace
