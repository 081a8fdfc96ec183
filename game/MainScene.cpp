#include "game/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/AssetsFolder.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CorvaneSDK/DesktopCorvaneSDK.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/Vibration.h"

namespace Game {

void BuildMainScene(Engine::Scene& scene) {
    scene.BeginLoad();
    auto& bootstrapper = scene.CreateObject("Bootstrapper").AddComponent<Bootstrapper::Bootstrapper>();
    scene.CreateObject("LocalDB").AddComponent<DB::LocalDB>();
    bootstrapper.FindReferences();
    // Publisher services: the facade over the desktop simulators; it starts on its own.
    CorvaneSDK::CreateDesktopCorvaneSDK(scene);
    {
        // Sound and vibration: both switches read from one preference store; the desktop has no
        // motor, so its haptics only count the pulses.
        auto preferences =
            std::make_shared<const Engine::IO::PreferenceStore>(Engine::IO::PreferenceStore::OpenInDataFolder());
        Main::Vibration::Use(std::make_shared<Engine::RecordingHaptics>(), preferences);
        Main::CreateAudioManager(scene, Engine::IO::LocateAssetsFolder() / "sounds", std::move(preferences));
    }
    scene.EndLoad();
}

} // namespace Game
