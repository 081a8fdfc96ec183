// One enemy: damage and death, the hit flash and pulse, the kill's events, the tint, and the
// attack zone.
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/ParticleManager/ParticleManager.h"
#include "tests/game/Features/EnemySystem/EnemyFixture.h"

namespace EnemyTesting {
namespace {

using EnemyBehaviourTest = EnemyFixture;

// Shader properties are addressed by id, so the names are turned into ids once, before the tests
// run.
const int kAdditive = Engine::Shader::PropertyToID("_AdditiveStrength");
const int kOutline = Engine::Shader::PropertyToID("_OutlineColor");
const int kBase = Engine::Shader::PropertyToID("_BaseColor");

// Index 0 is the body and 1 the eye, the order of the template's children. The list is filled when
// the enemy starts, so a test ticks the scene once first; before that, at() would throw.
Engine::Material& BodyMaterial(const EnemyBehaviour& enemy) { return *enemy.Materials().at(0).Get(); }
Engine::Material& EyeMaterial(const EnemyBehaviour& enemy) { return *enemy.Materials().at(1).Get(); }

// Health goes 10, 6, 2, then below zero, where the bar stops at 0. After two hits the bar reads 2
// / 10 = 0.2.
TEST_F(EnemyBehaviourTest, TenHealthHitForFourThreeTimesFlashesTwiceAndDiesOnceOnTheThird) {
    EnemyBehaviour& enemy = SpawnRegistered();
    scene->Tick(1 / 60.f);
    EventLog log;
    const Game::GeneralComponents::HealthBar* bar = enemy.GetHealthBar(); // its memory lasts the frame
    ASSERT_NE(bar, nullptr);
    enemy.Damage(4);
    enemy.Damage(4);
    EXPECT_FLOAT_EQ(bar->HealthNormalized(), 0.2f);
    EXPECT_TRUE(enemy.IsAlive());
    enemy.Damage(4);
    // The expected lines hold three EnemyDamaged and one EnemyKilledWithGold, so this fourth hit
    // must raise nothing.
    enemy.Damage(4); // the same step: already dead
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(manager->EnemyCount(), 0) << "a kill leaves the registry at once";
    EXPECT_FLOAT_EQ(bar->HealthNormalized(), 0.0f);
    // The gold is announced within Damage, but EnemyKilled comes when the object is really
    // destroyed, which takes this tick. Without it the last expected line would be absent.
    scene->Tick(1 / 60.f);
    const std::vector<std::string> expected = {
        "EnemyDamaged", "SpawnParticle 0", // Hit
        "EnemyDamaged", "SpawnParticle 0",
        "EnemyDamaged", "SpawnParticle 3", "EnemyKilledWithGold 3", // DustCloud, then the gold
        "EnemyKilled"};
    EXPECT_EQ(log.lines, expected);
}

TEST_F(EnemyBehaviourTest, AKillAsksTheParticleManagerForBodyPartsThenADustCloudThenASplash) {
    using Game::Features::ParticleManager::Src::ParticleManager;
    // This manager is given no pools, so it cannot spawn; its warnings serve as a record of what
    // was asked for, and in which order.
    scene->CreateObject("Particles").AddComponent<ParticleManager>();
    EnemyBehaviour& enemy = SpawnRegistered();
    scene->Tick(1 / 60.f);
    Engine::LogCapture capture;
    // 100 against 10 health kills in one blow. A killing hit asks for the dust cloud instead of
    // the hit particle, so three requests are expected and no fourth.
    enemy.Damage(100);
    const auto warnings = capture.Messages(Engine::LogLevel::Warning);
    // With no pools each request is reported: the two direct ones around the hub's dust cloud.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("BodyParts"), std::string::npos);
    EXPECT_NE(warnings[1].find("DustCloud"), std::string::npos);
    EXPECT_NE(warnings[2].find("Splash"), std::string::npos);
}

TEST_F(EnemyBehaviourTest, TheHitFlashRisesThenFadesBackAndOnlyOnMaterialsWithoutEmission) {
    EnemyBehaviour& enemy = SpawnRegistered();
    scene->Tick(1 / 60.f);
    // The health bar's renderer has no material yet when the enemy starts; the body and eye do.
    ASSERT_EQ(enemy.Materials().size(), 2u);
    // The keyword is on for both materials once the enemy has started, though just the body
    // flashes below.
    for (const auto& material : enemy.Materials()) EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    // Taken after the start-up changes. Comparing the count catches a write to the eye even if its
    // value ends up where it began.
    const std::uint64_t eyeChanges = EyeMaterial(enemy).ChangeCount();

    // One damage out of 10 keeps the enemy alive, so the flash can run its full course. The checks
    // fall at 0.1 s, 0.2 s and 0.35 s after the hit.
    enemy.Damage(1);
    Run(0.1f);
    EXPECT_NEAR(BodyMaterial(enemy).GetFloat(kAdditive), 5.0f, 0.01f) << "up over the first 0.1 s";
    Run(0.1f);
    const float fading = BodyMaterial(enemy).GetFloat(kAdditive);
    // At 0.2 s the fade, which runs from 0.1 s to 0.3 s, is half done. The wide bounds ask that it
    // is under way without fixing its curve.
    EXPECT_GT(fading, 0.5f);
    EXPECT_LT(fading, 4.5f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(BodyMaterial(enemy).GetFloat(kAdditive), 0.0f) << "back to 0 by 0.3 s";
    EXPECT_EQ(EyeMaterial(enemy).ChangeCount(), eyeChanges) << "an emissive material only pulses";
}

TEST_F(EnemyBehaviourTest, OverlappingHitPulsesReturnTheEnemyToItsOwnScale) {
    EnemyBehaviour& enemy = Spawn();
    // Set before the tick that starts the enemy, and to 2 instead of 1, so that a pulse returning
    // to a fixed scale of 1 would fail.
    enemy.GetTransform().SetLocalScale(glm::vec3(2.0f));
    BusSystem::CallAddWaveElement(&enemy, {}, {}, 0.0f, {255, 255, 255, 255});
    scene->Tick(1 / 60.f);
    enemy.Damage(1);
    Run(0.06f);
    EXPECT_GT(enemy.GetTransform().LocalScale().x, 2.0f);
    // The swell peaks at 7 percent: 2 * 1.07 = 2.14, with a little room for rounding.
    EXPECT_LT(enemy.GetTransform().LocalScale().x, 2.0f * 1.07f + 1e-4f);
    // The scale is above 2 at this moment. A second pulse that took it as the resting scale would
    // leave the enemy larger for good.
    enemy.Damage(1); // mid-swell
    Run(0.5f);
    EXPECT_EQ(enemy.GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(EnemyBehaviourTest, TheTintColoursTheCharacterAndDarkensItsOutline) {
    EnemyBehaviour& enemy = SpawnRegistered({0, 0, 0}, 1.0f, 1.0f, {255, 0, 0, 255});
    scene->Tick(1 / 60.f);
    EXPECT_EQ(enemy.Color(), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(BodyMaterial(enemy).GetColor(kBase), Engine::Color(1, 0, 0, 1));
    const Engine::Color outline = BodyMaterial(enemy).GetColor(kOutline);
    // The outline is the tint with its value lowered by 0.4: red goes from 1 to 0.6, and green and
    // blue stay at 0.
    EXPECT_NEAR(outline.r, 0.6f, 1e-5f);
    EXPECT_EQ(outline.g, 0.0f);
    EXPECT_EQ(outline.b, 0.0f);
    EXPECT_EQ(outline.a, 1.0f);
}

// The reduction is subtracted from the value, the largest channel, and the other channels scale
// with it. For (0.2, 0.4, 0.8) the value goes from 0.8 to 0.4, so each channel halves. A negative
// reduction brightens, and alpha comes out as 1 whatever went in, as the 0.5 in the second case
// shows.
TEST(EnemyBrightness, LowersTheValueAndKeepsHueAndSaturation) {
    struct Case {
        Engine::Color in;
        float reduction;
        Engine::Color out;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 1}, 0.4f, {0.6f, 0, 0, 1}},
        {{0.2f, 0.4f, 0.8f, 0.5f}, 0.4f, {0.1f, 0.2f, 0.4f, 1}},
        {{0.1f, 0.1f, 0.1f, 1}, 0.4f, {0, 0, 0, 1}}, // clamped at black
        {{0.5f, 1, 0, 1}, -0.5f, {0.5f, 1, 0, 1}},   // clamped at full value
    };
    for (const Case& c : cases) {
        const Engine::Color out = EnemyBehaviour::AdjustBrightness(c.in, c.reduction);
        EXPECT_NEAR(out.r, c.out.r, 1e-5f);
        EXPECT_NEAR(out.g, c.out.g, 1e-5f);
        EXPECT_NEAR(out.b, c.out.b, 1e-5f);
        EXPECT_EQ(out.a, 1.0f);
    }
}

TEST_F(EnemyBehaviourTest, TheAttackZoneHitsTheBaseOnArrivalAndRemovesTheEnemyOnExitWithoutGold) {
    Engine::GameObject& zone = scene->CreateObject("AttackZone");
    // Three units ahead on the enemy's path along +z, and at y = 1, the centre of the enemy's box.
    zone.GetTransform().SetPosition({0, 1, 3});
    zone.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    zone.AddComponent<AttackZone>();
    BusSystem::CallLevelStart();
    EnemyBehaviour& enemy = SpawnRegistered();
    // The enemy is destroyed during the run, which would leave the plain reference dangling; the
    // handle can still be asked whether its target lives.
    const Engine::Ref<EnemyBehaviour> handle(enemy);
    EventLog log;
    // At 2 units per second the zone's centre is 1.5 s away, so 6 s leaves ample time to enter the
    // zone and leave it.
    Run(6.0f);
    EXPECT_FALSE(handle.Alive());
    // One HitBase with the template's DamageAmount of 7, then the removal. A kill by damage would
    // also have logged EnemyDamaged, a particle and the gold.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"HitBase 7", "EnemyKilled"}));
    EXPECT_EQ(manager->EnemyCount(), 0);
}

} // namespace
} // namespace EnemyTesting
