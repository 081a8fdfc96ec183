// One frame of a full lane with the game's own enemies: 250 registered walkers moved and turned by
// the enemy registry on each physics step, weaving between direction markers and shuttling back
// and forth so the lane never empties; then the same frame drawn by the shipped camera on the
// offscreen backend.
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialization/AssetDatabase.h"
#include "game/Features/EnemySystem/EnemyData.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GameAssets.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

using namespace Engine;
using Game::Features::EnemySystem::Src::EnemyData;
using Game::Features::EnemySystem::Src::EnemyManager;
using Game::Main::BusSystem;

void AddMarker(Scene& scene, float z, float yawDegrees) {
    GameObject& marker = scene.CreateObject("Marker");
    marker.SetTag("Direction");
    marker.GetTransform().SetPosition({0.0f, 0.5f, z});
    marker.GetTransform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    auto& box = marker.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({60.0f, 3.0f, 0.5f});
}

// The lane with the registry running and 250 walkers on it, settled; false when the assets lack the walker.
bool FillLane(Scene& scene) {
    auto* walker = Game::GameAssets().Find<EnemyData>("enemies/WalkerData.json");
    if (!walker) return false;
    scene.BeginLoad();
    scene.CreateObject("EnemyManager").AddComponent<EnemyManager>();
    GameObject& spawn = scene.CreateObject("SpawnPoint");
    // Weave: each marker turns the walkers 25 degrees the other way; the ends send them back.
    for (int i = 0; i < 4; ++i) AddMarker(scene, 6.0f + 8.0f * static_cast<float>(i), i % 2 ? -25.0f : 25.0f);
    AddMarker(scene, 40.0f, 180.0f);
    AddMarker(scene, -2.0f, 0.0f);
    scene.EndLoad();
    EnemyManager::SetEnemySpawnPoint(&spawn.GetTransform());
    scene.Tick(Time::kFixedDeltaTime); // the registry starts
    BusSystem::CallLevelStart();
    for (int i = 0; i < EnemyManager::ENEMY_CAP; ++i) {
        const glm::vec3 at{static_cast<float>(i % 9) - 4.0f, 0.0f, 38.0f * static_cast<float>((i * 37) % 250) / 250.0f};
        auto& enemy = walker->Prefab.Instantiate(scene, nullptr, at, glm::quat(1, 0, 0, 0));
        BusSystem::CallAddWaveElement(&enemy, walker->MovementData, walker->RotationData, at.x, Color32{255, 255, 255, 255});
    }
    for (int i = 0; i < 50; ++i) scene.Tick(Time::kFixedDeltaTime); // bodies built, pairs settled
    return true;
}

// Frames of exactly one physics step each: the registry's tick, the step, the contacts.
void RunFrames(benchmark::State& state, Scene& scene) {
    for (auto _ : state) scene.Tick(Time::kFixedDeltaTime);
    state.counters["enemies"] = scene.FindObjectOfType<EnemyManager>()->EnemyCount();
    BusSystem::CallLevelLose(true);
}

void BM_EnemyLaneFrame(benchmark::State& state) {
    Scene scene;
    if (!FillLane(scene)) return state.SkipWithError("enemies/WalkerData.json is not in the assets");
    RunFrames(state, scene);
}
BENCHMARK(BM_EnemyLaneFrame)->Unit(benchmark::kMicrosecond);

void BM_EnemyLaneFrameDrawnOffscreen(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::Create({540, 960}, error);
    if (!target) return state.SkipWithError(error.c_str());
    Scene scene;
    if (!FillLane(scene)) return state.SkipWithError("enemies/WalkerData.json is not in the assets");
    Game::InstantiateTemplate(scene, "environments/Lane.json");
    Game::InstantiateTemplate(scene, "camera/MainCamera.json");
    scene.System<RenderSystem>().SetTarget(target.get());
    RunFrames(state, scene);
}
BENCHMARK(BM_EnemyLaneFrameDrawnOffscreen)->Unit(benchmark::kMicrosecond);

} // namespace
