// Pooled particle effects: prewarmed pools per kind, renting through the hub and the direct call,
// return on stop, reuse, and what happens for a kind without a pool.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/ParticleManager/ParticleManager.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Features::ParticleManager::ParticleType;
using Game::Features::ParticleManager::Src::ParticleManager;
using Game::Main::BusSystem;

// A fixed step makes frame counts stand for simulated time: 30 frames are 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

/// A short burst that stops by itself and reports the stop, pooled as `type`.
std::string ParticleTemplate(const std::string& guidTail, const std::string& name, const std::string& type) {
    // The burst of 3 at time 0 is the sole emission, because the rate is 0. With a duration and a
    // lifetime of 0.1 s each, the system is done within 0.2 s. The "Callback" stop action reports
    // the stop that sends the instance back to its pool, and with playOnAwake off, playing has to
    // come from the manager. The pooled type may differ from the name: "BigHit" is pooled as
    // "Hit".
    return R"({"guid": "00000000-0000-0000-0000-)" + guidTail + R"(", "type": "Template", "name": ")" + name +
           R"(", "components": [
        {"type": "ParticleSystem", "fields": {"settings": {"duration": 0.1, "looping": false, "rateOverTime": 0,
            "bursts": [{"time": 0, "count": 3}], "startLifetime": 0.1, "startSpeed": 1, "playOnAwake": false,
            "stopAction": "Callback"}}},
        {"type": "PoolableParticle", "fields": {"type": ")" + type + R"(", "instance": ")" + name + R"("}}]})";
}

// Compares each axis to within 0.0001, so small rounding in the transforms does not fail a test.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class ParticleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the templates below name component types that the database looks up
        // in the global registry.
        Game::RegisterGameTypes();
        database = std::make_unique<Engine::Serialization::AssetDatabase>(Engine::Serialization::TypeRegistry::Global());
        database->AddText("hit.json", ParticleTemplate("0000000000a1", "Hit", "Hit"));
        database->AddText("hit-big.json", ParticleTemplate("0000000000a2", "BigHit", "Hit"));
        database->AddText("splash.json", ParticleTemplate("0000000000a3", "Splash", "Splash"));
        const auto errors = database->Resolve();
        // The message is built only if the assertion fails, so front is not called on an empty
        // list.
        ASSERT_TRUE(errors.empty()) << errors.front().Line();
    }

    void TearDown() override {
        // The scene has to go first: its destruction is what clears the instance and removes the
        // hub subscriptions checked below.
        scene.reset();
        EXPECT_EQ(ParticleManager::Instance(), nullptr) << "a destroyed manager is no longer the instance";
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    // The template is looked up in the database, so this can be called only after SetUp has
    // resolved it.
    ParticleManager::ParticlePrefab Entry(ParticleType type, const char* path, int initialSize) const {
        return {type, Engine::Serialization::TemplateRef<Engine::ParticleSystem>(database->FindTemplate(path)),
                initialSize};
    }

    /// Wakes a manager with `entries`, as a scene load would.
    ParticleManager& StartManager(std::vector<ParticleManager::ParticlePrefab> entries) {
        // The entries are assigned after AddComponent, which works because components added during
        // a load do not wake until EndLoad. Outside a load the manager would wake at once, with an
        // empty list.
        scene->BeginLoad();
        auto& manager = scene->CreateObject("Particles").AddComponent<ParticleManager>();
        manager.particlesArray = std::move(entries);
        scene->EndLoad();
        return manager;
    }

    // Parent is dereferenced unchecked, so a manager must have been started first.
    Engine::Transform& PoolObject() const { return ParticleManager::Parent()->GetTransform(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene->Tick(kFrame);
    }

    // Declared before the scene, so it is destroyed after it and the templates outlast the
    // instances made from them.
    std::unique_ptr<Engine::Serialization::AssetDatabase> database;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
};

TEST_F(ParticleManagerTest, WakingPrewarmsEachPoolUnderTheParticlePoolObject) {
    ParticleManager& manager = StartManager({Entry(ParticleType::Hit, "hit.json", 3), Entry(ParticleType::Splash, "splash.json", 2)});

    EXPECT_EQ(ParticleManager::Instance(), &manager);
    ASSERT_NE(ParticleManager::Parent(), nullptr);
    EXPECT_EQ(ParticleManager::Parent()->Name(), "ParticlePool");
    EXPECT_EQ(PoolObject().Parent(), nullptr) << "the pool object stands at the scene root";
    // Three Hit and two Splash instances share one parent, so its child count is the total over
    // all pools.
    ASSERT_EQ(PoolObject().ChildCount(), 5u);
    for (Engine::Transform* child : PoolObject().Children()) {
        EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << child->Name() << " waits deactivated";
        // Prewarmed instances wait at height 100 until they are first rented.
        EXPECT_TRUE(Near(child->Position(), {0, 100, 0})) << child->Name();
    }
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->IdleCount(), 3u);
    EXPECT_EQ(manager.Pool(ParticleType::Splash)->IdleCount(), 2u);
    // A kind without an entry gives a null pool, not an empty one, so callers must check the
    // pointer.
    EXPECT_EQ(manager.Pool(ParticleType::DustCloud), nullptr);
}

TEST_F(ParticleManagerTest, TheHubsRequestPlaysAnInstanceWhereAskedAndItsStopReturnsIt) {
    ParticleManager& manager = StartManager({Entry(ParticleType::Hit, "hit.json", 1)});
    // A real turn rather than the identity, so a rotation lost on the way would be noticed.
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));

    BusSystem::CallSpawnParticle(ParticleType::Hit, {1, 2, 3}, turned);

    ASSERT_EQ(PoolObject().ChildCount(), 1u) << "the prewarmed instance is used, none is made";
    // This reference stays usable after the effect ends, because a returned instance is
    // deactivated, not destroyed.
    Engine::GameObject& instance = PoolObject().GetChild(0)->GetGameObject();
    EXPECT_TRUE(instance.ActiveSelf());
    EXPECT_TRUE(Near(instance.GetTransform().Position(), {1, 2, 3}));
    // Equal unit quaternions have a dot product of 1. An instance left unturned would give cos
    // 15°, about 0.966, and fail.
    EXPECT_NEAR(glm::dot(instance.GetTransform().Rotation(), turned), 1.0f, 1e-5f);
    EXPECT_TRUE(instance.GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->LentCount(), 1u);

    Frames(30); // the burst dies out within 0.2 s
    EXPECT_FALSE(instance.ActiveSelf()) << "the stop sent it back";
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->IdleCount(), 1u);
    EXPECT_TRUE(Near(instance.GetTransform().Position(), {1, 2, 3})) << "a returned system stays where it stopped";
    EXPECT_EQ(instance.GetTransform().Parent(), &PoolObject());
}

TEST_F(ParticleManagerTest, AnEmptyPoolGrowsAndAReturnedInstanceIsRentedAgain) {
    ParticleManager& manager = StartManager({Entry(ParticleType::Hit, "hit.json", 1)});

    BusSystem::CallSpawnParticle(ParticleType::Hit, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // No frame passes between the two requests, so the only prewarmed instance is still lent and
    // the pool has to make another.
    BusSystem::CallSpawnParticle(ParticleType::Hit, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(PoolObject().ChildCount(), 2u) << "a second request while the first plays makes one more";
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->LentCount(), 2u);

    Frames(30);
    // The added instance stays in the pool along with the first, so the pool has grown from 1 to 2
    // for good.
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->IdleCount(), 2u);
    BusSystem::CallSpawnParticle(ParticleType::Hit, {9, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(PoolObject().ChildCount(), 2u) << "after the return nothing new is made";
}

TEST_F(ParticleManagerTest, TheDirectCallScalesAndTintsAndAZeroScaleKeepsThePreviousOne) {
    ParticleManager& manager = StartManager({Entry(ParticleType::Splash, "splash.json", 1)});
    // Fetched before the first spawn and kept through both, so the checks below show that the same
    // instance served twice.
    Engine::GameObject& instance = PoolObject().GetChild(0)->GetGameObject();
    auto& system = *instance.GetComponent<Engine::ParticleSystem>();

    manager.SpawnParticleStatic(ParticleType::Splash, {0, 0.1f, 4}, glm::quat(1, 0, 0, 0), {2, 2, 2},
                                Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Near(instance.GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_EQ(system.Settings().startColor, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(system.IsPlaying());

    Frames(30);
    // The instance must be idle again here; otherwise the next call would make a new one and the
    // checks would look at the wrong object.
    ASSERT_FALSE(instance.ActiveSelf());
    // The zero scale leaves the 2, 2, 2 of the first spawn in place, while the tint and position
    // are replaced.
    manager.SpawnParticleStatic(ParticleType::Splash, {3, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(0.0f),
                                Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(instance.ActiveSelf()) << "the same instance comes back";
    EXPECT_TRUE(Near(instance.GetTransform().LocalScale(), {2, 2, 2})) << "a zero scale keeps the earlier spawn's";
    EXPECT_EQ(system.Settings().startColor, glm::vec4(0, 0, 1, 1));
    EXPECT_TRUE(Near(instance.GetTransform().Position(), {3, 0, 0}));
}

TEST_F(ParticleManagerTest, TwoEntriesForOneKindPrewarmBothAndTheLaterServes) {
    ParticleManager& manager = StartManager({Entry(ParticleType::Hit, "hit.json", 2), Entry(ParticleType::Hit, "hit-big.json", 3)});
    // Both entries are prewarmed, 2 + 3 = 5, although later requests reach just one of the pools.
    EXPECT_EQ(PoolObject().ChildCount(), 5u);

    // Four requests are one more than the later pool holds, so it must grow even though two
    // instances of the earlier pool stand idle.
    for (int i = 0; i < 4; ++i) BusSystem::CallSpawnParticle(ParticleType::Hit, {0, 0, 0}, glm::quat(1, 0, 0, 0));

    int activeHits = 0;
    int activeBigHits = 0;
    for (Engine::Transform* child : PoolObject().Children()) {
        // Idle instances of both pools share this parent, so they are skipped. The active ones are
        // told apart by template name, as both templates are pooled as Hit.
        if (!child->GetGameObject().ActiveSelf()) continue;
        (child->Name() == "BigHit" ? activeBigHits : activeHits)++;
    }
    EXPECT_EQ(activeHits, 0) << "the earlier entry's pool is never rented from";
    EXPECT_EQ(activeBigHits, 4);
    // The lookup by kind returns the later pool, so all four loans are counted there.
    EXPECT_EQ(manager.Pool(ParticleType::Hit)->LentCount(), 4u);
}

TEST_F(ParticleManagerTest, AKindWithoutAPoolIsNamedInAWarningAndNothingPlays) {
    // Splash's entry has no template, so it is skipped like a missing one.
    ParticleManager& manager = StartManager({Entry(ParticleType::Hit, "hit.json", 1), {ParticleType::Splash, {}, 4}});
    // The Splash entry asks for 4 instances but has no template to copy, so the single Hit
    // instance is all there is.
    ASSERT_EQ(PoolObject().ChildCount(), 1u);
    // Serves as a witness that no case rents or moves anything, and as the system handed back in
    // the last case.
    Engine::ParticleSystem& hitInstance = *PoolObject().GetChild(0)->GetGameObject().GetComponent<Engine::ParticleSystem>();

    // These are the three ways to name a kind: a request through the hub, a direct call and a
    // return through the hub. The return passes a Hit system under the name Sparkle, so it is the
    // kind given, not the instance, that decides.
    const struct {
        const char* path;
        ParticleType type;
        std::function<void()> request;
        const char* warning;
    } cases[] = {
        {"hub request", ParticleType::DustCloud,
         [] { BusSystem::CallSpawnParticle(ParticleType::DustCloud, {0, 0, 0}, glm::quat(1, 0, 0, 0)); },
         "No pool found for particle type DustCloud"},
        {"direct call", ParticleType::Splash,
         [&] { manager.SpawnParticleStatic(ParticleType::Splash, {0, 0, 0}, glm::quat(1, 0, 0, 0), {2, 2, 2}, Engine::Color::White()); },
         "No pool found for particle type Splash"},
        {"return", ParticleType::Sparkle,
         [&] { BusSystem::CallReturnParticle(ParticleType::Sparkle, &hitInstance); },
         "No pool found for particle type Sparkle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each case, so the whole log must be that case's single warning.
        Engine::LogCapture log;
        c.request();
        EXPECT_EQ(log.Lines(), (std::vector<Engine::LogLine>{{Engine::LogLevel::Warning, c.warning}}));
        EXPECT_EQ(PoolObject().ChildCount(), 1u);
        EXPECT_FALSE(hitInstance.GetGameObject().ActiveSelf()) << "nothing else was rented or moved";
    }
}

TEST(ShippedParticles, EveryKindHasAPooledEffectThatPlaysAndComesBack) {
    Game::RegisterGameTypes();
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    // Loads the real assets instead of the small templates above, so a mistake in the shipped data
    // shows up here.
    database.LoadFolder(LANE_ASSETS_DIR);
    const auto* managerTemplate = database.FindTemplate("particles/ParticleManager.json");
    ASSERT_NE(managerTemplate, nullptr) << "the shipped manager was refused: run --check-assets";
    {
        // The scene sits in an inner block, so it is destroyed before the final check for leftover
        // handlers.
        Engine::Scene scene;
        // Opened before the manager is created, so messages from waking and prewarming count too.
        Engine::LogCapture log;
        Engine::Serialization::Instantiate(*managerTemplate, scene);
        // Relies on the manager having woken inside Instantiate, which sets the static instance.
        ParticleManager& manager = *ParticleManager::Instance();
        // The kinds come from the enum's own description, so a kind added there is tested without
        // a change here.
        for (const auto& entry : DescribeEnum(ParticleType{})) {
            SCOPED_TRACE(std::string(entry.name));
            const Engine::GameObjectPool* pool = manager.Pool(entry.value);
            ASSERT_NE(pool, nullptr);
            BusSystem::CallSpawnParticle(entry.value, {0, 1, 0}, glm::quat(1, 0, 0, 0));
            ASSERT_EQ(pool->LentCount(), 1u);
            // The limit of 300 frames, or 5 s, keeps an effect that never ends from hanging the
            // test; the loop stops as soon as the instance is back.
            for (int frame = 0; frame < 300 && pool->LentCount() > 0; ++frame) scene.Tick(kFrame);
            EXPECT_EQ(pool->LentCount(), 0u) << "a shipped effect must end and report its stop";
        }
        EXPECT_EQ(log.Lines(), std::vector<Engine::LogLine>{});
    }
    EXPECT_TRUE(BusSystem::EventsWithHandlers().empty());
}

} // namespace
