/*
 * Collects one JSON snapshot of the scene for the `state` word. The parts are looked up afresh at
 * each call, so nothing found here is kept from one report to the next. A missing part does not
 * fail the report: the fields it feeds turn null, or for the traps an empty list and for the video
 * false. The keys keep the order in which they are set here, since ordered_json does not sort
 * them.
 */
#include "app/StateReport.h"

#include "engine/core/Scene.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopAdOverlay.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Src/OpenPopups.h"

namespace App {

nlohmann::ordered_json DescribeState(Engine::Scene& scene) {
    nlohmann::ordered_json state;
    const Engine::Time& time = scene.GetTime();
    state["frame"] = time.FrameCount();
    state["time"] = time.SinceStart();
    state["timeScale"] = time.TimeScale();
    const auto* localDB = scene.FindObjectOfType<Game::DB::LocalDB>(true);
    if (localDB && localDB->GameData())
        state["gameData"] = nlohmann::ordered_json::parse(Game::DB::GameDataJson::Write(*localDB->GameData()));
    else
        state["gameData"] = nullptr;

    nlohmann::ordered_json level = nullptr;
    const auto* levelSystem = scene.FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>(true);
    // Stays null unless both the level system and its level manager are there, so a script can
    // tell missing level data from an idle level.
    if (const auto* levels = levelSystem ? levelSystem->GetLevelManager() : nullptr) {
        const auto* waves = levelSystem->GetWaveManager();
        level = nlohmann::ordered_json::object();
        level["state"] = levels->IsLevelStarted() ? "playing" : "idle";
        level["age"] = levels->CurrentTimelineIndex();
        level["level"] = levels->CurrentLevelIndex();
        level["wave"] = waves->CurrentWaveIndex();
        level["waves"] = waves->WaveCount();
    }
    state["level"] = level;
    const auto* enemies = scene.FindObjectOfType<Game::Features::EnemySystem::Src::EnemyManager>(true);
    // Null means there is no registry, 0 a registry without enemies.
    state["enemies"] = enemies ? nlohmann::ordered_json(enemies->EnemyCount()) : nlohmann::ordered_json(nullptr);

    nlohmann::ordered_json base = nullptr;
    if (const auto* manager = scene.FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>(true)) {
        base = nlohmann::ordered_json::object();
        base["health"] = manager->Health();
        base["level"] = manager->Level();
    }
    state["base"] = base;
    const auto* energy = scene.FindObjectOfType<Game::Features::EnergySystem::EnergyManager>(true);
    state["energy"] = energy ? nlohmann::ordered_json(energy->EnergyAmount()) : nlohmann::ordered_json(nullptr);
    state["energyLevel"] = energy ? nlohmann::ordered_json(energy->Level()) : nlohmann::ordered_json(nullptr);
    // The lane's traps in the level's order: what the upgrade screen unlocks and the level's cards raise.
    nlohmann::ordered_json traps = nlohmann::ordered_json::array();
    const auto* trapManager = scene.FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>(true);
    // With no manager or no lane the loop is skipped and the list stays `[]`.
    if (const auto* lane = trapManager ? trapManager->TrapBehaviour() : nullptr)
        for (const auto& ref : *lane) {
            const auto* trap = ref.Get();
            const auto* data = trap ? trap->TrapData() : nullptr;
            // A slot without a trap or its data is left out, so places in the list can differ from
            // places in the lane: with A, an empty slot and B, B is second in the list.
            if (!data) continue;
            traps.push_back({{"name", data->Name}, {"unlocked", data->Unlocked}, {"level", trap->Level()}});
        }
    state["traps"] = traps;
    auto* coins = scene.FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true);
    const auto* coinManager = coins ? coins->GetCoinManager() : nullptr;
    state["collectedCoins"] = coinManager ? nlohmann::ordered_json(coinManager->TemporaryCoins()) : nlohmann::ordered_json(nullptr);
    state["open"] = Game::UISystem::OpenPopups(scene);
    const auto* ads = scene.FindObjectOfType<Engine::Services::DesktopAdOverlay>(true);
    // && makes this a plain true or false: without an overlay it reads false, the same as with no
    // video showing.
    state["rewardedVideo"] = ads && ads->Mediation().IsShowingRewarded();
    return state;
}

} // namespace App
