#pragma once
// A small battle scene for the hero and its shots: documents read from inline text through the
// game's own type names, enemies on the enemy layer, and a clock driven in exact quarter seconds.
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameLayers.h"
#include "game/GameTypes.h"
#include "tests/support/GuidText.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BattleTest {

using Game::Features::EnemySystem::Src::EnemyBehaviour;

using TestSupport::GuidText;

/// Every SpawnProjectile raised while it lives.
class ShotRecorder {
public:
    struct Shot {
        glm::vec3 from;
        EnemyBehaviour* target;
        float damage;
    };
    ShotRecorder() { Game::Main::BusSystem::SpawnProjectile.Subscribe(this, &ShotRecorder::OnSpawnProjectile); }
    ~ShotRecorder() { Game::Main::BusSystem::SpawnProjectile.Unsubscribe(this, &ShotRecorder::OnSpawnProjectile); }
    ShotRecorder(const ShotRecorder&) = delete;
    ShotRecorder& operator=(const ShotRecorder&) = delete;

    std::vector<Shot> shots;

private:
    void OnSpawnProjectile(glm::vec3 from, EnemyBehaviour* target, float damage) { shots.push_back({from, target, damage}); }
};

class BattleSceneTest : public ::testing::Test {
protected:
    /// Frames of a quarter second: exact in binary, so cooldowns and flights end on a known frame.
    static constexpr float kFrame = 0.25f;

    BattleSceneTest() { Game::RegisterGameTypes(); }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(Game::Main::BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// Reads the documents; every one must be accepted.
    void Load(const std::vector<std::pair<std::string, std::string>>& documents) {
        for (const auto& [path, text] : documents) database.AddText(path, text);
        const auto errors = database.Resolve();
        ASSERT_TRUE(errors.empty()) << errors.front().Line();
    }
    template <class T>
    T& Asset(const std::string& path) {
        T* asset = database.Find<T>(path);
        if (!asset) throw std::runtime_error(path + " was not loaded");
        return *asset;
    }

    /// An enemy with a sphere collider, at `position`, on `layer`, with `health`.
    EnemyBehaviour& MakeEnemy(const std::string& name, glm::vec3 position, int layer = Game::GameLayers::kEnemy,
                              float health = 100.0f) {
        Engine::GameObject& object = scene->CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::SphereCollider>();
        auto& enemy = object.AddComponent<EnemyBehaviour>();
        enemy.HealthData = {health, health};
        return enemy;
    }

    /// Runs one physics step, so that queries see the colliders where they now are.
    void StepPhysics() { scene->System<Engine::PhysicsWorld>().OnPhysicsStep(Engine::Time::kFixedDeltaTime); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Tick(kFrame);
    }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::Serialization::AssetDatabase database{Engine::Serialization::TypeRegistry::Global()};
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
};

} // namespace BattleTest
