/*
 * Builds a small scene in which tests can create enemies from JSON templates, hand them to the
 * registry and watch the events that follow. SetUp registers the component types, adds the
 * material, animator and enemy documents, resolves them, and then starts an EnemyManager. A test
 * spawns an enemy, advances the scene in frames or physics steps, and compares the lines an
 * EventLog collected. The hub's events and the spawn point are static and outlive a scene, so the
 * fixture checks for leftover handlers before and after each test and resets the manager's
 * statics.
 */
#pragma once
// Enemies written as templates, made in a hand-built scene with the registry and its spawn point.
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/EnemySystem/AttackZone.h"
#include "game/Features/EnemySystem/EnemyAnimator.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/EnemySystem/EnemyMovementManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GeneralComponents/HealthBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EnemyTesting {

using namespace Game::Features::EnemySystem::Src;
using Game::Main::BusSystem;

/// Every hub event an enemy raises, as one line each, in the order they came.
struct EventLog {
    // Starts listening at once, so a test creates the log after the set-up whose events it does
    // not want to see.
    EventLog() {
        BusSystem::EnemyDamaged.Subscribe(this, &EventLog::OnDamaged);
        BusSystem::SpawnParticle.Subscribe(this, &EventLog::OnParticle);
        BusSystem::EnemyKilledWithGold.Subscribe(this, &EventLog::OnKilledWithGold);
        BusSystem::EnemyKilled.Subscribe(this, &EventLog::OnKilled);
        BusSystem::HitBase.Subscribe(this, &EventLog::OnHitBase);
    }
    ~EventLog() {
        BusSystem::EnemyDamaged.Unsubscribe(this, &EventLog::OnDamaged);
        BusSystem::SpawnParticle.Unsubscribe(this, &EventLog::OnParticle);
        BusSystem::EnemyKilledWithGold.Unsubscribe(this, &EventLog::OnKilledWithGold);
        BusSystem::EnemyKilled.Unsubscribe(this, &EventLog::OnKilled);
        BusSystem::HitBase.Unsubscribe(this, &EventLog::OnHitBase);
    }
    // The hub holds this object's address. A copy would have no subscriptions of its own, yet its
    // destructor would still try to remove some.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void OnDamaged(glm::vec3) { lines.push_back("EnemyDamaged"); }
    void OnParticle(BusSystem::ParticleType type, glm::vec3, glm::quat) {
        // The type is logged as its number; the tests expect 0 for a hit and 3 for a dust cloud.
        lines.push_back("SpawnParticle " + std::to_string(static_cast<int>(type)));
    }
    void OnKilledWithGold(glm::vec3, int gold) { lines.push_back("EnemyKilledWithGold " + std::to_string(gold)); }
    void OnKilled(glm::vec3) { lines.push_back("EnemyKilled"); }
    // The cast drops any fraction, so a damage of 7.0 reads "HitBase 7".
    void OnHitBase(float damage) { lines.push_back("HitBase " + std::to_string(static_cast<int>(damage))); }

    std::vector<std::string> lines;
};

// These ids tie the documents together: SetUp gives them to the assets, and the enemy template
// refers to the assets by them.
inline const std::string kToonGuid = "e0000000-0000-4000-8000-000000000001";
inline const std::string kGlowGuid = "e0000000-0000-4000-8000-000000000002";
inline const std::string kMachineGuid = "e0000000-0000-4000-8000-000000000003";

/// A scene with an EnemyManager (started), a spawn point facing +z at the origin, and the
/// documents of an enemy: a toon body that takes the tint and a glowing eye (an emission material).
class EnemyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers left by an earlier test would react to this one's events, so the set-up stops
        // here if there are any.
        ASSERT_TRUE(BusSystem::EventsWithHandlers().empty());
        // The documents name component types as text, so the registry has to know them before a
        // template is resolved or instantiated.
        Engine::RegisterEngineTypes(types);
        types.AddComponent<EnemyBehaviour>("EnemyBehaviour");
        types.AddComponent<EnemyAnimator>("EnemyAnimator");
        types.AddComponent<AttackZone>("AttackZone");
        types.AddComponent<Game::GeneralComponents::HealthBar>("HealthBar");
        database.AddText("toon.json", R"({"guid": ")" + kToonGuid +
                                          R"(", "type": "MaterialAsset", "fields": {"shader": "CustomShaders/Toon"}})");
        database.AddText("glow.json", R"({"guid": ")" + kGlowGuid +
                                          R"(", "type": "MaterialAsset", "fields": {"shader": "Standard"}})");
        database.AddText("machine.json", R"({"guid": ")" + kMachineGuid + R"(", "type": "AnimatorControllerAsset",
          "fields": {"controller": {"parameters": [{"name": "Run", "type": "Bool", "defaultBool": true},
                                                   {"name": "Celebrate", "type": "Bool"}],
                                    "states": [{"name": "Run", "loop": true}, {"name": "Celebrate", "loop": true}],
                                    "transitions": [{"to": "Celebrate", "conditions": [{"parameter": "Celebrate"}]}]}}})");
        // The tests count on these figures: 10 health, so three hits of 4 kill, and 3 gold in the
        // kill's event.
        AddEnemyTemplate("enemy.json", 10, 3);
        ExpectNoErrors();

        scene = std::make_unique<Engine::Scene>();
        spawn = &scene->CreateObject("Spawn").GetTransform();
        // Set before the manager exists, so that it is in place when the manager starts in the
        // tick below.
        EnemyManager::SetEnemySpawnPoint(spawn);
        manager = &scene->CreateObject("EnemyManager").AddComponent<EnemyManager>();
        // This tick starts the manager, which makes its movement manager; Movement() dereferences
        // that pointer without a check of its own.
        scene->Tick(1 / 60.f);
        ASSERT_NE(manager->GetEnemyMovementManager(), nullptr);
    }

    void TearDown() override {
        // The order matters. Destroying the scene lets its components unsubscribe, the reset then
        // drops the static spawn point that pointed into it, and after that the hub must be empty.
        // From here on `spawn` and `manager` dangle.
        scene.reset();
        EnemyManager::ResetStatics();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// An enemy template of `health` and `gold`: a kinematic body with a box, the toon body and a
    /// glowing eye, a health bar and an animator as children.
    void AddEnemyTemplate(const std::string& path, float health, int gold) {
        // Counts up first and adds 10, so the first template ends in 11. The two digits complete
        // the last group of the id to twelve, which holds for up to 89 templates in one test.
        const std::string guid = "e0000000-0000-4000-8000-0000000001" + std::to_string(10 + ++_templates);
        // References such as "Enemy/Body" are paths from the root, so they depend on the names
        // given here. Body stands before Eye, and the tests read the materials in that order. The
        // numbers are spliced in as text: a health of 10 becomes 10.000000, which is still valid
        // JSON.
        database.AddText(path, R"({"guid": ")" + guid + R"(", "type": "Template", "name": "Enemy", "layer": 8, "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
            {"type": "BoxCollider", "fields": {"size": [1, 2, 1], "center": [0, 1, 0]}},
            {"type": "EnemyBehaviour", "fields": {"Rigidbody": "Enemy", "_characterRenderer": "Enemy/Body",
               "HealthData": {"Health": )" + std::to_string(health) + R"(}, "DamageAmount": 7, "Gold": )" +
                                   std::to_string(gold) + R"(, "EnemyAnimator": "Enemy/Animator", "healthBar": "Enemy/Bar"}}],
          "children": [
            {"name": "Bar", "transform": {"position": [0, 2.5, 0]},
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Quad"}}, {"type": "HealthBar"}]},
            {"name": "Body", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "material": ")" +
                                   kToonGuid + R"("}}]},
            {"name": "Eye", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "material": ")" +
                                   kGlowGuid + R"("}}]},
            {"name": "Animator", "components": [{"type": "Animator", "fields": {"controller": ")" + kMachineGuid +
                                   R"("}}, {"type": "EnemyAnimator", "fields": {"enemyBehaviour": "Enemy"}}]}]})");
    }

    void ExpectNoErrors() {
        // Reports each error as a failure without stopping, so one run shows them all.
        for (const auto& error : database.Resolve()) ADD_FAILURE() << error.Line();
    }

    /// A new enemy at `position`, not yet registered.
    EnemyBehaviour& Spawn(glm::vec3 position = {0, 0, 0}, const std::string& path = "enemy.json") {
        // The template is dereferenced unchecked, so `path` must have been added to the database
        // beforehand.
        return *Engine::Serialization::Instantiate(*database.FindTemplate(path), *scene, nullptr, position)
            .GetComponent<EnemyBehaviour>();
    }

    /// A new enemy handed to the registry the way a wave does, walking at `zSpeed` and turning at `smoothing`.
    EnemyBehaviour& SpawnRegistered(glm::vec3 position = {0, 0, 0}, float zSpeed = 2.0f, float smoothing = 5.0f,
                                    Engine::Color32 color = {255, 0, 0, 255}) {
        // Spawned and registered with no tick between, so the enemy has its movement, rotation and
        // colour before its first frame.
        EnemyBehaviour& enemy = Spawn(position);
        MovementData movement;
        movement.ZSpeed = zSpeed;
        RotationData rotation;
        rotation.SmoothingValue = smoothing;
        // The manager started in SetUp receives this through the hub. The enemy's own x is passed
        // along with the movement data.
        BusSystem::CallAddWaveElement(&enemy, movement, rotation, position.x, color);
        return enemy;
    }

    /// Runs frames until `count` more physics steps have passed.
    void Steps(int count) {
        // Counts physics steps, not frames. A frame lasts a quarter of a fixed step, so it brings
        // at most one step and the loop cannot overshoot: Steps(3) takes about 12 frames.
        const auto target = scene->GetTime().FixedStepCount() + count;
        while (scene->GetTime().FixedStepCount() < target) scene->Tick(Engine::Time::kFixedDeltaTime / 4);
    }

    /// Runs frames of 1/100 s for `seconds`.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 0.15 * 100 may land just under
        // 15 in floating point, and plain truncation would then lose a frame.
        for (int frames = static_cast<int>(seconds * 100 + 0.5f); frames > 0; --frames) scene->Tick(0.01f);
    }

    // Usable once SetUp has passed, where the pointer is checked for null.
    EnemyMovementManager& Movement() { return *manager->GetEnemyMovementManager(); }

    Engine::Serialization::TypeRegistry types;
    // Built from `types`, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    Engine::Serialization::AssetDatabase database{types};
    // Held by pointer so that TearDown can destroy the scene early and then look for subscriptions
    // that outlived it.
    std::unique_ptr<Engine::Scene> scene;
    // This pointer and the next refer to objects the scene owns.
    Engine::Transform* spawn = nullptr;
    EnemyManager* manager = nullptr;

private:
    // How many enemy templates this test has added; it keeps their ids distinct.
    int _templates = 0;
};

} // namespace EnemyTesting
