#pragma once
// Traps written as templates and made in a hand-built scene, with the hub's particle requests recorded.
#include "engine/EngineTypes.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/ColliderTrap.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TrapSystem/Movement/TrapMovement.h"
#include "game/Features/TrapSystem/Movement/TrapRbForce.h"
#include "game/Features/TrapSystem/SubTrapBehaviour.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDamage.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/TrapSystem/TrapRotation.h"
#include "game/Features/TrapSystem/TrapTypes.h"
#include "game/FloatVariableReference.h"
#include "game/LineRendererTweener.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TrapTesting {

using namespace Game::Features::TrapSystem::Src;
using Game::Main::BusSystem;

/// The level-up effects a trap asks the hub for, as (type, position) pairs.
struct ParticleLog {
    ParticleLog() { BusSystem::SpawnParticle.Subscribe(this, &ParticleLog::OnParticle); }
    ~ParticleLog() { BusSystem::SpawnParticle.Unsubscribe(this, &ParticleLog::OnParticle); }
    ParticleLog(const ParticleLog&) = delete;
    ParticleLog& operator=(const ParticleLog&) = delete;

    void OnParticle(BusSystem::ParticleType type, glm::vec3 position, glm::quat rotation) {
        types.push_back(type);
        positions.push_back(position);
        rotations.push_back(rotation);
    }

    std::vector<BusSystem::ParticleType> types;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
};

/// One authored call, as a template writes it.
inline std::string Call(const std::string& target, const std::string& component, const std::string& method,
                        const std::string& args) {
    return R"({"target": ")" + target + R"(", "component": ")" + component + R"(", "method": ")" + method +
           R"(", "args": )" + args + "}";
}

/// The documents' type names for traps (as the game registers them) and an enemy.
inline void RegisterTrapTypes(Engine::Serialization::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    Game::Features::TrapSystem::RegisterTrapTypes(types);
    types.AddComponent<Game::Features::EnemySystem::Src::EnemyBehaviour>("EnemyBehaviour");
}

/// A scene over a fresh data folder and a database of trap documents added by each test.
class TrapFixture : public ::testing::Test {
protected:
    TrapFixture() { RegisterTrapTypes(types); }

    void SetUp() override { ASSERT_TRUE(BusSystem::EventsWithHandlers().empty()); }
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// Adds documents (path, text) and resolves them; every error fails the test. A template
    /// written without a GUID gets a fresh one.
    void Load(const std::vector<std::pair<std::string, std::string>>& documents) {
        for (const auto& [path, text] : documents) database.AddText(path, WithGuid(text));
        for (const auto& error : database.Resolve()) ADD_FAILURE() << error.Line();
    }
    /// `text` with a fresh "guid" in front when it starts without one.
    std::string WithGuid(const std::string& text) {
        if (text.rfind(R"({"type": )", 0) != 0) return text;
        char guid[40];
        std::snprintf(guid, sizeof guid, "7e000000-0000-4000-8000-%012d", ++_guids);
        return R"({"guid": ")" + std::string(guid) + "\", " + text.substr(1);
    }

    /// An instance of the template at `path`, woken, at the scene's root.
    Engine::GameObject& Make(const std::string& path) {
        const auto* document = database.FindTemplate(path);
        if (!document) throw std::runtime_error("no template " + path);
        return Engine::Serialization::Instantiate(*document, *scene);
    }

    void Tick(float seconds = 1.0f / 60.0f) { scene->Tick(seconds); }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::Serialization::TypeRegistry types;
    Engine::Serialization::AssetDatabase database{types};
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();

private:
    int _guids = 0;
};

} // namespace TrapTesting
