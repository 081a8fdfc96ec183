/*
 * Sets up a battle for measuring and afterwards puts back what it borrowed. The constructor's
 * order is strict: the player's record is written, the main scene is built, the level is loaded
 * and started with frames in between, then markers and enemies are added and the whole is left to
 * settle. The data folder path and the level asset's waves belong to the whole process, so they
 * are kept in members, restored by the destructor, and two battles must not overlap in time.
 */
#include "bench/BattleScene.h"

#include "engine/io/DataFolder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialization/AssetDatabase.h"
#include "game/Features/DB/Local/GameData.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyData.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameAssets.h"
#include "game/GeneralComponents/HealthBar.h"
#include "game/MainScene.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace Bench {

namespace {

using namespace Engine;
using Game::Features::EnemySystem::Src::EnemyBehaviour;
using Game::Features::EnemySystem::Src::EnemyData;
using Game::Features::EnemySystem::Src::EnemyManager;
using Game::Main::BusSystem;

constexpr int kLastAge = 2;
// Counted from 0, so 2 goes with Level3.json. The file and the numbers must mean the same level:
// the waves are emptied through the file's asset, but the level is loaded by number.
constexpr int kLastLevel = 2;
constexpr const char* kLastLevelFile = "levels/SteamAge/Level3.json";
// The stretch of lane the enemies walk: turned back before the base's attack zone and after the spawn.
constexpr float kNearEnd = 3.0f;
constexpr float kFarEnd = 33.0f;
// Health deep enough that no trap empties it while a benchmark runs.
constexpr float kDeepHealth = 1.0e9f;

// A yaw of 0 leaves the marker's z axis pointing up the lane to the far end, and 180 turns it back
// toward the near end. The box reaches 30 to each side, well past the enemies' columns at -3 to 3.
void AddMarker(Scene& scene, float z, float yawDegrees) {
    GameObject& marker = scene.CreateObject("Marker");
    marker.SetTag("Direction");
    marker.GetTransform().SetPosition({0.0f, 0.5f, z});
    marker.GetTransform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    auto& box = marker.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({60.0f, 3.0f, 0.5f});
}

std::filesystem::path MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lane-defence-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so it needs this writable buffer, which
    // is then returned.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// A new player's record with both tutorials done, so that the battle runs as a returning player
// meets it, with nothing standing the game still.
void WriteReturningPlayer(const std::filesystem::path& folder) {
    Game::DB::GameData record = Game::DB::GameData::NewPlayer();
    record.TutorialPlayed = true;
    record.EvolveTutorialPlayed = true;
    // The temporary stream closes at the end of this statement, so the record is flushed before
    // the scene is built.
    std::ofstream(folder / "GameData.json") << Game::DB::GameDataJson::Write(record);
}

} // namespace

BattleScene::BattleScene(int enemies)
    : _dataFolder(MakeDataFolder()), _previousDataFolder(IO::DataFolder::Path()) {
    // No display and no speakers, as headless runs of the game.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL reads the driver variables when it initializes, so they are set before the scene exists.
    _scene = std::make_unique<Scene>();
    IO::DataFolder::SetPath(_dataFolder);
    WriteReturningPlayer(_dataFolder);
    auto& assets = Game::GameAssets();
    auto* level = assets.Find<Game::LevelSystem::Level>(kLastLevelFile);
    const EnemyData* kinds[] = {assets.Find<EnemyData>("enemies/WalkerData.json"),
                                assets.Find<EnemyData>("enemies/RunnerData.json"),
                                assets.Find<EnemyData>("enemies/BruteData.json")};
    // Leaving here keeps the level's waves untouched and the scene empty, which the destructor and
    // EnemyCount both cope with.
    if (!level || !kinds[0] || !kinds[1] || !kinds[2]) {
        _error = std::string(kLastLevelFile) + " or an enemy's data is not in the assets";
        return;
    }
    // The level's own waves would add to the count and end the level; they come back afterwards.
    _heldWaves = std::move(level->Waves);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    level->Waves.clear();

    Game::BuildMainScene(*_scene);
    Step();
    BusSystem::CallLevelLoad(kLastAge, kLastLevel);
    Step();
    BusSystem::CallLevelStart();
    _scene->BeginLoad();
    AddMarker(*_scene, kFarEnd, 180.0f);
    AddMarker(*_scene, kNearEnd, 0.0f);
    _scene->EndLoad();

    // Indices into `kinds`: eight enemies make four walkers, two runners and two brutes.
    const int pattern[] = {0, 1, 0, 2};
    for (int i = 0; i < enemies; ++i) {
        const EnemyData& kind = *kinds[pattern[i % 4]];
        const float x = static_cast<float>(i % 7) - 3.0f;
        // Depths run from 4 to just under 32, inside both markers. As 251 is prime, the first 251
        // enemies all get different depths, and successive ones land apart: enemy 0 at 4.0, enemy
        // 1 at about 8.1.
        const float z = kNearEnd + 1.0f + (kFarEnd - kNearEnd - 2.0f) * static_cast<float>((i * 37) % 251) / 251.0f;
        const glm::vec3 at{x, 0.0f, z};
        auto& enemy = kind.Prefab.Instantiate(*_scene, nullptr, at, glm::quat(1, 0, 0, 0));
        BusSystem::CallAddWaveElement(&enemy, kind.MovementData, kind.RotationData, x, Color32{220, 200, 180, 255});
    }
    Step(); // every enemy starts
    int index = 0;
    for (const auto& handle : _scene->FindObjectOfType<EnemyManager>()->Enemies()) {
        EnemyBehaviour* enemy = handle.Get();
        if (!enemy) continue;
        enemy->HealthData.MaxHealth = kDeepHealth;
        // Health cycles through ten steps from 30% to 90%: index 0 gets 0.3, index 9 gets 0.9 and
        // index 10 starts again. Dead handles are skipped without using up a step.
        enemy->HealthData.Health = kDeepHealth * (0.3f + 0.6f * static_cast<float>(index++ % 10) / 9.0f);
        // Health was written straight into the fields, so the bar is given the new value by hand.
        if (auto* bar = enemy->GetHealthBar()) bar->SetHealthNormalized(enemy->HealthData.NormalizedHealth());
    }
    for (int i = 0; i < 100; ++i) Step(); // bodies built, pairs settled, every trap under way
}

BattleScene::~BattleScene() {
    // Held waves are empty if construction stopped early; without that test the asset's own waves
    // would be overwritten with nothing.
    if (auto* level = Game::GameAssets().Find<Game::LevelSystem::Level>(kLastLevelFile); level && !_heldWaves.empty())
        level->Waves = std::move(_heldWaves);
    // The scene goes first, so anything it writes while closing still lands in the temporary
    // folder and not in the previous one.
    _scene.reset();
    IO::DataFolder::SetPath(_previousDataFolder);
    std::error_code ignored;
    // The error code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(_dataFolder, ignored);
}

int BattleScene::EnemyCount() const {
    const auto* manager = _scene->FindObjectOfType<EnemyManager>();
    return manager ? manager->EnemyCount() : 0;
}

} // namespace Bench
