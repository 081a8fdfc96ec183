#include "game/Features/Bootstrapper/Bootstrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::Bootstrapper {

using Game::Main::BusSystem;

namespace {
template <class T>
void Fill(Engine::Scene& scene, Engine::Ref<T>& field, const char* fieldName) {
    field = scene.FindObjectOfType<T>(true);
    if (!field) Engine::Log::Error(std::string("Bootstrapper: the scene has nothing for ") + fieldName + ".");
}
} // namespace

void Bootstrapper::FindReferences() { Fill(GetScene(), _localDB, "_localDB"); }

void Bootstrapper::Awake() {
    GetTime().SetTargetFrameRate(60);
    GetScene().System<Engine::Tweening::TweenManager>().Init();
    if (!_localDB) {
        Engine::Log::Error("Bootstrapper: start-up stopped: _localDB is not set.");
        return;
    }
    _localDB->LoadGameData();
    const DB::GameData& record = *_localDB->GameData();
    BusSystem::CallLevelLoad(record.CurrentTimeline, record.CurrentLevel);
    BusSystem::CallAppLoadComplete();
}

void Bootstrapper::OnDestroy() {
    // The record's owner may be torn down in the same pass; its memory lasts until the pass ends.
    if (DB::LocalDB* localDB = _localDB.Unchecked(); localDB && localDB->GameData()) localDB->SaveGameData();
}

} // namespace Game::Bootstrapper
