#include "app/StateReport.h"

#include "engine/core/Scene.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/DB/Local/LocalDB.h"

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
    return state;
}

} // namespace App
