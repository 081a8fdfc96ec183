// The hero: its looks for targets, its cooldown, the attack animation and its release, its level,
// and how level events build and remove it.
#include "game/Features/HeroSystem/HeroManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/LayerMask.h"
#include "engine/serialization/Instantiate.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/ProjectileSystem/ProjectileManager.h"
#include "game/GameAssets.h"
#include "tests/game/Features/HeroSystem/BattleSceneTest.h"

#include <glm/gtc/epsilon.hpp>

#include <filesystem>

namespace BattleTest {
namespace {

using Game::Features::HeroSystem::Src::HeroManager;
using Game::Main::BusSystem;

// The attack clip lasts one second at an AttackSpeed of 1 and releases halfway. With a cooldown of
// 2 s the hero plays it at half speed: the release comes 1 s (four frames) after the look, and the
// next look 2 s (eight frames) after it.
std::vector<std::pair<std::string, std::string>> HeroDocuments(const std::string& prefab = "\"hero.json\"") {
    // The prefab argument is pasted into the JSON unchanged, so a path must bring its own quotes,
    // as the default does, while the bare word null becomes a JSON null. The levels share a
    // cooldown of 2 but differ in Damage, 10 against 25, so a level-up keeps the frame counts of
    // these tests and still shows in the shots.
    return {
        {"hero-animator.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "AnimatorControllerAsset", "fields": {"controller": {
            "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "AttackSpeed", "type": "Float", "defaultFloat": 1}],
            "states": [{"name": "Idle", "loop": true},
                       {"name": "Attack", "duration": 1, "speedParameter": "AttackSpeed",
                        "events": [{"normalizedTime": 0.5, "function": "SpawnProjectile"}]}],
            "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
                            {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
            "entryState": "Idle"}}})"},
        {"hero.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Template", "name": "Hero",
            "transform": {"position": [0, 2, 0]},
            "components": [{"type": "Animator", "fields": {"controller": ")" + GuidText(1) + R"("}},
                           {"type": "AnimationEventReceiver"}]})"},
        {"hero-data.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "HeroData", "fields": {"Prefab": )" + prefab + R"(,
            "HeroStatsMap": {"0": {"Damage": 10, "TargetCount": 2, "AttackRange": 5, "AttackCooldown": 2},
                             "1": {"Damage": 25, "TargetCount": 3, "AttackRange": 5, "AttackCooldown": 2}}}})"},
    };
}

// Holds one HeroManager, already initialized, and a level whose HeroData is the inline hero. No
// hero exists until a test calls SendLevel. The scene owns the manager, and the base TearDown
// drops the scene before these members are destroyed, so the level outlives the component that was
// handed it.
class HeroManagerTest : public BattleSceneTest {
protected:
    void SetUp() override { Build(HeroDocuments()); }

    // Kept apart from SetUp so that a derived fixture can pass other documents. Load has to come
    // first, because Asset throws when hero-data.json is not in the database.
    void Build(const std::vector<std::pair<std::string, std::string>>& documents) {
        Load(documents);
        manager = &scene->CreateObject("HeroManager").AddComponent<HeroManager>();
        manager->SetEnemyLayer(Engine::LayerMask::FromLayer(Game::GameLayers::kEnemy));
        manager->Initialize();
        level.HeroData = &Asset<HeroData>("hero-data.json");
    }
    /// The level data arrives; the next frame the hero looks for targets.
    void SendLevel() { BusSystem::CallSendCurrentLevelData(&level); }
    // Needs a hero, so call it after SendLevel. It looks the Animator up on each call, because a
    // level load removes the hero and the next level data builds another.
    Engine::Animator& HeroAnimator() { return *manager->CurrentHero()->GetComponent<Engine::Animator>(); }
    // The list is read in the manager's own order, so comparing the names also checks the ranking.
    // An entry whose enemy is gone keeps its place and reads as "(destroyed)".
    std::vector<std::string> HitNames() {
        std::vector<std::string> names;
        for (const auto& enemy : manager->HitList()) names.push_back(enemy ? enemy->Name() : "(destroyed)");
        return names;
    }

    Game::LevelSystem::Level level;
    HeroManager* manager = nullptr;
};

// An aggregate whose layer falls back to the enemy layer, so a case names a layer just where the
// layer is the point.
struct EnemyPlacement {
    std::string name;
    glm::vec3 position;
    int layer = Game::GameLayers::kEnemy;
};
struct TargetingCase {
    const char* name;
    std::vector<EnemyPlacement> enemies;
    std::vector<std::string> expected; // TargetCount is 2, AttackRange 5
    // GoogleTest finds this overload through the argument's type and prints the case name on a
    // failure, in place of the raw bytes of the struct.
    friend void PrintTo(const TargetingCase& c, std::ostream* os) { *os << c.name; }
};

class HeroTargeting : public HeroManagerTest, public ::testing::WithParamInterface<TargetingCase> {};

TEST_P(HeroTargeting, TakesTheNearestEnemiesOnTheEnemyLayerUpToTheTargetCount) {
    for (const EnemyPlacement& placement : GetParam().enemies) MakeEnemy(placement.name, placement.position, placement.layer);
    // The hero's search is a physics query, so the colliders need one step after they are placed
    // and before the frame that looks.
    StepPhysics();
    SendLevel();
    Frames(1);
    EXPECT_EQ(HitNames(), GetParam().expected);
    // The flag has to agree with the list: a look that finds nobody must not start an attack.
    EXPECT_EQ(manager->IsOnAnimation(), !GetParam().expected.empty());
}

// Each case leaves one rule to decide the result. In NearestFirst, Far is 4 from the origin and
// about 4.47 from the template's position (0, 2, 0), within 5 either way, so it is dropped by the
// count; the enemies are also made out of order, so creation order cannot pass for distance.
// Inside is about 4.92 from that position. Scenery is the closer of its pair and the count has
// room for both, so its layer alone excludes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroTargeting,
    ::testing::Values(
        TargetingCase{"NearestFirst", {{"Far", {4, 0, 0}}, {"Near", {0, 0, 1}}, {"Middle", {0, 0, -3}}}, {"Near", "Middle"}},
        TargetingCase{"FewerThanTheCount", {{"Only", {2, 0, 2}}}, {"Only"}},
        TargetingCase{"OutOfRange", {{"Outside", {6, 0, 0}}, {"Inside", {-4.5f, 0, 0}}}, {"Inside"}},
        TargetingCase{"OtherLayer", {{"Scenery", {1, 0, 0}, Engine::Layers::kDefault}, {"Enemy", {3, 0, 0}}}, {"Enemy"}},
        TargetingCase{"NothingThere", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroManagerTest, AnAttackTriggersTheClipAtTheCooldownRate) {
    MakeEnemy("Enemy", {2, 0, 0});
    StepPhysics();
    SendLevel();
    Frames(1);
    EXPECT_EQ(HeroAnimator().CurrentStateName(), "Attack");
    // One second of clip over a cooldown of 2 s gives 0.5. The parameter's default is 1, so this
    // value must have been written by the manager.
    EXPECT_FLOAT_EQ(HeroAnimator().GetFloat(HeroManager::AttackSpeed), 0.5f);
}

TEST_F(HeroManagerTest, WithNoEnemyInRangeTheNextLookComesOneFullCooldownLater) {
    SendLevel();
    Frames(1); // the first look finds nothing
    EXPECT_FALSE(manager->IsOnAnimation());
    EXPECT_EQ(HeroAnimator().CurrentStateName(), "Idle");

    MakeEnemy("Latecomer", {2, 0, 0});
    StepPhysics();
    // Seven frames are 1.75 s since the empty look, just short of the cooldown of 2 s; the eighth
    // frame completes it. The latecomer is in range the whole time, so the wait comes from the
    // countdown.
    Frames(7);
    EXPECT_FALSE(manager->IsOnAnimation()) << "looked again before the cooldown ran out";
    Frames(1);
    EXPECT_EQ(HitNames(), std::vector<std::string>{"Latecomer"});
}

TEST_F(HeroManagerTest, TheReleaseFiresOneShotPerTargetFromTheHeroAndTheCountdownRunsMeanwhile) {
    // A local of the test body, so it unsubscribes before TearDown checks that the bus has no
    // handlers left.
    ShotRecorder recorder;
    EnemyBehaviour& near = MakeEnemy("Near", {1, 0, 0});
    EnemyBehaviour& far = MakeEnemy("Far", {3, 0, 0});
    StepPhysics();
    SendLevel();
    Frames(1);
    // Three frames after the look are 0.75 s, which at half speed is 0.375 of the clip. The fourth
    // brings it to exactly 0.5, the event's normalizedTime.
    Frames(3);
    EXPECT_TRUE(recorder.shots.empty()) << "released before the clip's release moment";
    Frames(1);

    ASSERT_EQ(recorder.shots.size(), 2u);
    EXPECT_EQ(recorder.shots[0].target, &near);
    EXPECT_EQ(recorder.shots[1].target, &far);
    for (const auto& shot : recorder.shots) {
        EXPECT_TRUE(glm::all(glm::epsilonEqual(shot.from, glm::vec3(0, 2, 0), 1e-5f)));
        EXPECT_FLOAT_EQ(shot.damage, 10.0f);
    }
    // The release itself ends the attack for the manager: the flag and the list are cleared
    // although half of the clip is still to play.
    EXPECT_FALSE(manager->IsOnAnimation());
    EXPECT_TRUE(manager->HitList().empty());

    // The cooldown started at the look, not at the release: the next attack is 2 s after the first.
    Frames(3);
    // Four frames to the release and three more make seven since the look, or 1.75 s. The next one
    // reaches 2 s and starts the second attack.
    EXPECT_FALSE(manager->IsOnAnimation());
    Frames(1);
    EXPECT_TRUE(manager->IsOnAnimation());
}

TEST_F(HeroManagerTest, ATargetDestroyedBeforeTheReleaseStillGetsItsShotWithoutAnEnemy) {
    ShotRecorder recorder;
    EnemyBehaviour& doomed = MakeEnemy("Doomed", {1, 0, 0});
    EnemyBehaviour& survivor = MakeEnemy("Survivor", {3, 0, 0});
    StepPhysics();
    SendLevel();
    Frames(1);
    // Destroyed between the look and the release, so the enemy is already in the hit list. The
    // later frames remove the object, after which the doomed reference must not be used.
    scene->Destroy(doomed.GetGameObject());
    Frames(4);

    ASSERT_EQ(recorder.shots.size(), 2u);
    // The lost target keeps its slot and raises a shot with a null enemy, so handlers of
    // SpawnProjectile must accept null. The survivor stays second.
    EXPECT_EQ(recorder.shots[0].target, nullptr);
    EXPECT_EQ(recorder.shots[1].target, &survivor);
}

// The hero starts at level 0 and the map ends at 1, so the first LevelUp reaches the top and the
// second changes nothing.
TEST_F(HeroManagerTest, LevelUpStopsAtTheTopLevelAndTheShotsCarryTheLevelsDamage) {
    ShotRecorder recorder;
    SendLevel();
    EXPECT_FALSE(manager->IsLevelMaxed());
    manager->LevelUp();
    EXPECT_EQ(manager->Level(), 1);
    EXPECT_TRUE(manager->IsLevelMaxed());
    manager->LevelUp();
    EXPECT_EQ(manager->Level(), 1);
    // The saved level is filed under the GUID of hero-data.json, not under its path.
    EXPECT_TRUE(std::filesystem::exists(Engine::IO::DataFolder::Path() / "Heroes" / (GuidText(3) + ".json")));

    MakeEnemy("Enemy", {1, 0, 0});
    StepPhysics();
    // No frame has run since SendLevel, so this is one frame for the look and four to the release.
    // Level 1 allows three targets, but the single enemy gets a single shot.
    Frames(5);
    ASSERT_EQ(recorder.shots.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.shots[0].damage, 25.0f);
}

TEST_F(HeroManagerTest, ALossStopsTheHeroAndALevelChangeRemovesIt) {
    ShotRecorder recorder;
    MakeEnemy("Enemy", {1, 0, 0});
    StepPhysics();
    SendLevel();
    Frames(1);
    // The loss falls after the look, with targets chosen and the clip running. The four frames
    // that follow would otherwise reach the release.
    BusSystem::CallLevelLose(false);
    Frames(4);
    EXPECT_TRUE(recorder.shots.empty()) << "a lost level still released its shots";

    // The hero is gone as soon as the event returns; no frame is needed before CurrentHero reads
    // null.
    BusSystem::CallLevelLoad(0, 0);
    EXPECT_EQ(manager->CurrentHero(), nullptr);
}

TEST_F(HeroManagerTest, AHeroBuiltForTheNextLevelStartsIdleEvenIfTheLastOneWasMidAttack) {
    MakeEnemy("Enemy", {1, 0, 0});
    StepPhysics();
    SendLevel();
    Frames(1);
    ASSERT_TRUE(manager->IsOnAnimation());

    // The removed hero's clip can no longer reach its release, which is what ends an attack. The
    // flag and the list must therefore be cleared with the change of level, or the new hero would
    // inherit an attack it is not playing.
    BusSystem::CallLevelLoad(0, 1);
    SendLevel();
    EXPECT_FALSE(manager->IsOnAnimation());
    EXPECT_TRUE(manager->HitList().empty());
    Frames(8); // the old countdown runs out; the new hero attacks
    EXPECT_TRUE(manager->IsOnAnimation());
}

TEST_F(HeroManagerTest, WithoutInitializeTheLevelEventsBuildNothing) {
    // Undoes the Initialize made in SetUp, so the level data arrives with nobody listening.
    manager->Dispose();
    SendLevel();
    EXPECT_EQ(manager->CurrentHero(), nullptr);
    EXPECT_EQ(manager->HeroData(), nullptr);
}

class HeroWithoutTemplate : public HeroManagerTest {
protected:
    // Left empty so that the test body can call Build with its own documents instead of the
    // standard ones.
    void SetUp() override {}
};

TEST_F(HeroWithoutTemplate, AHeroAssetWithoutPrefabIsReportedByFileAndFieldAndNeverAttacks) {
    // Load still accepts these documents: a null Prefab is valid when read and is reported once
    // the level asks for a hero. The enemy in range shows that the missing hero is what prevents
    // the attack.
    Build(HeroDocuments("null"));
    MakeEnemy("Enemy", {1, 0, 0});
    StepPhysics();
    Engine::LogCapture log;
    SendLevel();
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "hero-data.json: Prefab is not set"));
    EXPECT_EQ(manager->CurrentHero(), nullptr);
    EXPECT_FALSE(manager->IsOnAnimation());
}

TEST_F(HeroManagerTest, ItsShotsHitTheEnemyOnceTheProjectilesAnswerTheEvent) {
    using Game::Features::ProjectileSystem::Src::ProjectileManager;
    using Game::Features::ProjectileSystem::Src::ProjectileScriptableObject;
    // Added to the database that already holds the hero's documents, so the GUIDs go on from 4.
    Load({{"shot.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Template", "name": "Shot",
                          "components": [{"type": "Projectile"}]})"},
          {"shot-data.json", R"({"guid": ")" + GuidText(5) + R"(", "type": "ProjectileScriptableObject",
                               "fields": {"Prefab": "shot.json", "ProjectileData": {"Duration": 0.5}}})"}});
    auto& projectiles = scene->CreateObject("Projectiles").AddComponent<ProjectileManager>();
    projectiles.SetProjectileAsset(&Asset<ProjectileScriptableObject>("shot-data.json"));
    // Subscribed by hand and removed by hand at the end, since TearDown expects a bus without
    // handlers once the scene is gone.
    BusSystem::SpawnProjectile.Subscribe(&projectiles, &ProjectileManager::SpawnProjectile);
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {3, 0, 0});
    StepPhysics();
    SendLevel();

    Frames(5); // look, then the release
    ASSERT_EQ(projectiles.ActiveProjectiles().size(), 1u);
    // A Duration of 0.5 s is two frames of flight. Health is checked before each of them and must
    // still be 100; after the second it is 100 - 10 = 90.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FLOAT_EQ(enemy.HealthData.Health, 100.0f) << "hit before the shot arrived";
        Frames(1);
        projectiles.UpdateProjectiles();
    }
    EXPECT_FLOAT_EQ(enemy.HealthData.Health, 90.0f);
    BusSystem::SpawnProjectile.Unsubscribe(&projectiles, &ProjectileManager::SpawnProjectile);
}

TEST_F(BattleSceneTest, TheAuthoredEnemyLayerIsReadByNameAndAnUnknownNameIsReported) {
    Load({{"manager.json", R"({"guid": ")" + GuidText(9) + R"(", "type": "Template", "name": "Hero",
                             "components": [{"type": "HeroManager", "fields": {"enemyLayer": ["Enemy", "Ghosts"]}}]})"}});
    // Capturing starts after Load has accepted the document, so the unknown layer is reported
    // while the template is instantiated. The known name still counts, and the mask equals Enemy
    // alone.
    Engine::LogCapture log;
    Engine::GameObject& made = Engine::Serialization::Instantiate(*database.FindTemplate("manager.json"), *scene);
    ASSERT_NE(made.GetComponent<HeroManager>(), nullptr);
    EXPECT_EQ(made.GetComponent<HeroManager>()->EnemyLayer(), Engine::LayerMask::FromLayer(Game::GameLayers::kEnemy));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "enemyLayer names \"Ghosts\", which is no layer"));
}

TEST_F(BattleSceneTest, AHeroLevelWithoutAPositiveCooldownIsRefusedWithItsFileAndField) {
    // A bad value is reported at the field itself, a missing one at the level entry that should
    // hold it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("AttackCooldown": 0)", "/fields/HeroStatsMap/0/AttackCooldown: expected a value above 0"},
        {R"("Damage": 1)", "/fields/HeroStatsMap/0: AttackCooldown is missing"},
    };
    int guid = 10;
    for (const auto& [stats, expected] : cases) {
        database.AddText("hero.json", R"({"guid": ")" + GuidText(guid++) + R"(", "type": "HeroData",
                                          "fields": {"HeroStatsMap": {"0": {)" + stats + "}}}}");
        // Resolve is called directly because Load would fail the test on the very error wanted
        // here. Both rounds use the path hero.json, and the single error in the second shows that
        // the first document's error does not linger.
        const auto errors = database.Resolve();
        ASSERT_EQ(errors.size(), 1u) << stats;
        EXPECT_NE(errors.front().Line().find("hero.json: " + expected), std::string::npos) << errors.front().Line();
    }
}

class ShippedHeroes : public BattleSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedHeroes, TheirTemplateReleasesItsShotsThroughItsAnimatorAndTheyNameTheirProjectile) {
    // Taken from the game's own assets, not from the inline documents, so this fails when a
    // shipped file loses its projectile, its prefab or the release event in its clip.
    auto* hero = Game::GameAssets().Find<HeroData>(GetParam());
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Projectile(), nullptr);
    EXPECT_TRUE(hero->Projectile()->Prefab());

    ShotRecorder recorder;
    Game::LevelSystem::Level level;
    level.HeroData = hero;
    auto& manager = scene->CreateObject("HeroManager").AddComponent<HeroManager>();
    manager.SetEnemyLayer(Engine::LayerMask::GetMask({"Enemy"}));
    manager.Initialize();
    EnemyBehaviour& enemy = MakeEnemy("Enemy", {1, 0, 0});
    StepPhysics();
    BusSystem::CallSendCurrentLevelData(&level);
    Frames(8); // longer than any level's cooldown
    ASSERT_FALSE(recorder.shots.empty());
    // Just the first shot is checked, because a hero with a short cooldown may release more than
    // once in these 2 s.
    EXPECT_EQ(recorder.shots.front().target, &enemy);
}

INSTANTIATE_TEST_SUITE_P(Ages, ShippedHeroes,
                         ::testing::Values("heroes/StoneAgeHero.json", "heroes/IronAgeHero.json", "heroes/SteamAgeHero.json"));

} // namespace
} // namespace BattleTest
