// A damage volume hits each entering enemy once, by handle, and again only after it left.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace TrapTesting {
namespace {

using Game::Features::EnemySystem::Src::EnemyBehaviour;

const std::string kEnemy = R"({"type": "Template", "name": "Enemy", "components": [
    {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
    {"type": "BoxCollider"},
    {"type": "EnemyBehaviour", "fields": {"Rigidbody": "Enemy", "HealthData": {"Health": 100}}}]})";

/// A trap dealing 10 with a 2-unit damage volume at the origin; "Switch" turns the volume's collider
/// on for 0.5 s and off for 0.5 s once level 0 has enabled it.
const std::string kTrap = R"({"type": "Template", "name": "Trap",
  "components": [{"type": "TrapBehaviour", "fields": {"damage": 10, "LevelUpEventDictionary": {"0": [)" +
                          Call("Trap/Switch", "SubTrapBehaviour", "Enable", R"(["Trap"])") + R"(]}}}],
  "children": [
    {"name": "Half", "components": [{"type": "FloatVariableReference", "fields": {"_variable": 0.5}}]},
    {"name": "Volume", "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
                                      {"type": "TrapDamage", "fields": {"_trapBehaviour": "Trap"}}]},
    {"name": "Switch", "active": false, "components": [
       {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": ["Trap/Switch"]}},
       {"type": "ColliderTrap", "fields": {"_collider": "Trap/Volume", "_activeDuration": "Trap/Half",
                                           "_idleDuration": "Trap/Half"}}]}]})";

// Well outside the volume, which reaches 1 unit from the origin along each axis.
constexpr glm::vec3 kFar{0.0f, 0.0f, 20.0f};

class TrapDamageTest : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        Load({{"enemy.json", kEnemy}, {"trap.json", kTrap}});
        trap = Make("trap.json").GetComponent<TrapBehaviour>();
        volume = trap->GetTransform().Find("Volume")->GetGameObject().GetComponent<Engine::Collider>();
    }

    // The enemy is made first and moved afterwards, so no step may run in between, or it could
    // touch the volume at the template's position.
    EnemyBehaviour& MakeEnemy(glm::vec3 position) {
        Engine::GameObject& made = Make("enemy.json");
        made.GetTransform().SetPosition(position);
        return *made.GetComponent<EnemyBehaviour>();
    }
    /// One frame of one physics step.
    void Step() { Tick(Engine::Time::kFixedDeltaTime); }
    // The damage component sits on the same object as the volume's collider.
    TrapDamage& Damage() const { return *volume->GetComponent<TrapDamage>(); }

    TrapBehaviour* trap = nullptr;
    Engine::Collider* volume = nullptr;
};

TEST_F(TrapDamageTest, TheVolumeIsATriggerAndHitsOncePerEntryWithTheDamageOfThatMoment) {
    // The template doesn't ask for a trigger, so the flag has to come from the damage component.
    EXPECT_TRUE(volume->IsTrigger()) << "the damage volume makes its collider a trigger";
    EnemyBehaviour& enemy = MakeEnemy(kFar);
    // A step spent outside, so that the move below is a real entry.
    Step();
    enemy.GetTransform().SetPosition(glm::vec3(0.0f));
    Step();
    EXPECT_EQ(enemy.HealthData.Health, 90.0f);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(enemy.HealthData.Health, 90.0f) << "standing inside is not a new hit";

    // Changing the damage must not hit an enemy that was already hit on entry.
    trap->SetDamage(50.0f); // a level-up while the enemy is inside
    Step();
    EXPECT_EQ(enemy.HealthData.Health, 90.0f);

    enemy.GetTransform().SetPosition(kFar);
    Step();
    // Leaving removes the enemy's entry, and that is what lets the next entry hit again.
    EXPECT_TRUE(Damage().DamagedColliders().empty());
    enemy.GetTransform().SetPosition(glm::vec3(0.0f));
    Step();
    // 90 - 50 = 40.
    EXPECT_EQ(enemy.HealthData.Health, 40.0f) << "re-entry hits with the damage as it is now";
}

TEST_F(TrapDamageTest, ASwitchingColliderHitsAgainEachTimeItComesBackOn) {
    EnemyBehaviour& enemy = MakeEnemy(glm::vec3(0.0f));
    // No step has run yet, so the enemy standing in the volume hasn't been hit when the collider
    // goes off.
    trap->Initialize(nullptr, 0); // enables Switch, which wakes idle: the collider goes off
    EXPECT_FALSE(volume->Enabled());
    std::vector<float> health;
    for (int step = 0; step < 100; ++step) { // 2 s: off, on, off, on
        Step();
        // Ticked after the physics step, so a switch made here is first seen by the next step.
        trap->Tick(Engine::Time::kFixedDeltaTime);
        // Samples after steps 24, 49, 74 and 99, the end of each half second.
        if (step % 25 == 24) health.push_back(enemy.HealthData.Health);
    }
    // Each "on" half second costs 10 once, however many steps it lasts; each "off" half second
    // costs nothing.
    EXPECT_EQ(health, (std::vector<float>{100.0f, 90.0f, 90.0f, 80.0f}));
}

TEST_F(TrapDamageTest, ANewEnemyIsNeverTakenForOneThatWentAwayWithoutLeaving) {
    Engine::GameObject& first = MakeEnemy(kFar).GetGameObject();
    // The entry is reported by hand while the enemy is far away, so physics sees no overlap and
    // has no exit to report later.
    scene->SendTriggerEnter(volume->GetGameObject(), *first.GetComponent<Engine::Collider>());
    ASSERT_EQ(Damage().DamagedColliders().size(), 1u);
    scene->Destroy(first); // gone with no exit reported
    Step();

    // A new enemy may take over the storage of the destroyed one. An old entry matching it would
    // swallow this hit.
    EnemyBehaviour& second = MakeEnemy(kFar);
    scene->SendTriggerEnter(volume->GetGameObject(), *second.GetComponent<Engine::Collider>());
    EXPECT_EQ(second.HealthData.Health, 90.0f);
    // One entry, for the second enemy; keeping the first as well would give two.
    EXPECT_EQ(Damage().DamagedColliders().size(), 1u) << "the departed collider's handle was dropped";
}

TEST_F(TrapDamageTest, CollidersWithoutALivingEnemyAreIgnored) {
    // Has a collider but no enemy component.
    Engine::GameObject& crate = scene->CreateObject("Crate");
    auto& box = crate.AddComponent<Engine::BoxCollider>();
    scene->SendTriggerEnter(volume->GetGameObject(), box);

    EnemyBehaviour& dead = MakeEnemy(kFar);
    Engine::Collider& deadBox = *dead.GetComponent<Engine::Collider>();
    // Destroys the enemy component alone. Its object and box remain, so the collider can still be
    // reported as entering.
    scene->Destroy(dead);
    scene->SendTriggerEnter(volume->GetGameObject(), deadBox);
    // Neither collider was recorded, so ignored ones leave nothing behind in the list.
    EXPECT_TRUE(Damage().DamagedColliders().empty());
}

} // namespace
} // namespace TrapTesting
