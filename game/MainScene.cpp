#include "game/MainScene.h"

#include "engine/core/Scene.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CorvaneSDK/DesktopCorvaneSDK.h"
#include "game/Features/DB/Local/LocalDB.h"

namespace Game {

void BuildMainScene(Engine::Scene& scene) {
    scene.BeginLoad();
    auto& bootstrapper = scene.CreateObject("Bootstrapper").AddComponent<Bootstrapper::Bootstrapper>();
    scene.CreateObject("LocalDB").AddComponent<DB::LocalDB>();
    bootstrapper.FindReferences();
    // Publisher services: the facade over the desktop simulators; it starts on its own.
    CorvaneSDK::CreateDesktopCorvaneSDK(scene);
    scene.EndLoad();
}

} // namespace Game
