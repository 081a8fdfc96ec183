// The shipped traps: each is built from its asset, has its authored levels, and hurts an enemy
// standing in its reach along the lane, at its first level and at its top one.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/core/Log.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/GameAssets.h"

namespace TrapTesting {
namespace {

// Builds each trap from its asset through a TrapManager, puts an enemy within its reach and ticks
// the scene until the enemy loses health. A saved record marks the trap unlocked, and the level
// data sent over the BusSystem makes the manager create its behaviour. The test counts the
// upgrades up to the maximum, then repeats the hit at level 0 and at that top level with a new
// enemy each time. This enemy template has 1000 health, the figure the damage checks compare with.
const std::string kEnemy = R"({"type": "Template", "name": "Enemy", "components": [
    {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
    {"type": "BoxCollider", "fields": {"size": [0.8, 1.5, 0.8], "center": [0, 0.75, 0]}},
    {"type": "EnemyBehaviour", "fields": {"Rigidbody": "Enemy", "HealthData": {"Health": 1000}}}]})";

struct ShippedTrap {
    const char* asset;
    glm::vec3 enemyAt; // in the trap's reach from its first level on
    friend void PrintTo(const ShippedTrap& trap, std::ostream* out) { *out << trap.asset; }
};

class TrapContentTest : public TrapFixture, public ::testing::WithParamInterface<ShippedTrap> {};

TEST_P(TrapContentTest, HurtsAnEnemyInItsReachAtItsFirstAndTopLevels) {
    auto* asset = Game::GameAssets().Find<TrapDataScriptableObject>(GetParam().asset);
    ASSERT_NE(asset, nullptr);
    ASSERT_TRUE(asset->Prefab);
    Load({{"enemy.json", kEnemy}});
    Game::LevelSystem::Level level;
    level.TrapData = {asset};
    // The record is stored under the asset's own GUID before the manager exists, so the trap is
    // already unlocked when the manager starts up and receives the level.
    data.Write("Traps/" + asset->Guid().ToString() + ".json",
               R"({"Guid":")" + asset->Guid().ToString() + R"(","PersistentIndexInProperties":0,"Unlocked":true})");

    auto& manager = scene->CreateObject("Traps").AddComponent<TrapManager>();
    manager.Initialize();
    BusSystem::CallSendCurrentLevelData(&level);
    TrapBehaviour& trap = *manager.TrapBehaviour()->at(0).Get();
    EXPECT_EQ(trap.GetGameObject().Name(), asset->Name);
    EXPECT_FALSE(trap.IsLevelMaxed());
    for (int level = 1; level < 3; ++level) EXPECT_TRUE(trap.LevelUpEventDictionary.contains(level)) << level;
    // Levels count from 0, so the number of upgrades needed to reach the maximum is also the index
    // of the top level, which SetLevel takes below.
    int top = 0;
    while (!trap.IsLevelMaxed()) trap.LevelUp(), ++top;

    BusSystem::CallLevelStart();
    for (int startLevel : {0, top}) {
        trap.SetLevel(startLevel, false);
        Engine::GameObject& enemyObject = Make("enemy.json");
        enemyObject.GetTransform().SetPosition(GetParam().enemyAt);
        const auto& enemy = *enemyObject.GetComponent<Game::Features::EnemySystem::Src::EnemyBehaviour>();
        // At most 250 frames of 0.02 s, which is 5 s of game time for the trap to strike; the loop
        // ends at the first loss of health.
        for (int frame = 0; frame < 250 && enemy.HealthData.Health == 1000.0f; ++frame) Tick(0.02f);
        EXPECT_LT(enemy.HealthData.Health, 1000.0f) << "at level " << startLevel;
        scene->Destroy(enemyObject);
        Tick(0.02f);
    }
    manager.Dispose();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrapContentTest,
                         ::testing::Values(ShippedTrap{"traps/Spikes.json", {-2.0f, 0.0f, 10.0f}},
                                           ShippedTrap{"traps/Hammer.json", {0.0f, 0.0f, 17.0f}},
                                           ShippedTrap{"traps/Blade.json", {0.0f, 0.0f, 24.0f}},
                                           ShippedTrap{"traps/Pusher.json", {0.0f, 0.0f, 31.0f}}),
                         [](const auto& info) {
                             std::string name = info.param.asset;
                             // Drops the 6 characters of "traps/" and the 5 of ".json", 11 in all:
                             // "traps/Spikes.json" has 17 characters, so 6 are kept from index 6,
                             // giving "Spikes". A test name may not contain the slash or the dot.
                             return name.substr(6, name.size() - 11);
                         });

} // namespace
} // namespace TrapTesting
