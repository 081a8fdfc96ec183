#include "game/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/io/AssetsFolder.h"
#include "engine/io/PreferenceStore.h"
#include "engine/services/desktop/DesktopStoreOverlay.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CurrencySystem/CoinObjectManager2D.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/CorvaneSDK/DesktopCorvaneSDK.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/DevelopmentSystem/SceneHack.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Shop/PlatformStore.h"
#include "game/Features/UI/Src/InterfaceScene.h"
#include "game/GameAssets.h"

namespace Game {

void BuildMainScene(Engine::Scene& scene) {
    scene.BeginLoad();
    // Publisher services: the facade over the desktop simulators; it starts on its own. The
    // store's purchases and reviews go through the scene's platform store.
    const CorvaneSDK::DesktopCorvaneSDK sdk = CorvaneSDK::CreateDesktopCorvaneSDK(scene);
    scene.CreateObject("PlatformStore").AddComponent<Shop::PlatformStore>(sdk.services->store, sdk.services->reviewService);
    {
        // Sound and vibration: both switches read from one preference store; the desktop has no
        // motor, so its haptics only count the pulses.
        auto preferences =
            std::make_shared<const Engine::IO::PreferenceStore>(Engine::IO::PreferenceStore::OpenInDataFolder());
        Main::Vibration::Use(std::make_shared<Engine::RecordingHaptics>(), preferences);
        Main::CreateAudioManager(scene, Engine::IO::LocateAssetsFolder() / "sounds", std::move(preferences));
    }
    // The authored pieces of the scene.
    InstantiateTemplate(scene, "camera/MainCamera.json");
    InstantiateTemplate(scene, "particles/ParticleManager.json");
    Engine::GameObject* coinEffect = InstantiateTemplate(scene, "coins/CoinObjectManager2D.json");
    InstantiateTemplate(scene, "bases/BaseManager.json");
    // The components that start themselves from their own hooks.
    scene.CreateObject("EnemyManager").AddComponent<Features::EnemySystem::Src::EnemyManager>();
    scene.CreateObject("SceneHack").AddComponent<DevelopmentSystem::SceneHack>();
    // The features start-up wires together, and start-up itself, last, so that everything above is
    // awake and enabled before it runs.
    scene.CreateObject("LocalDB").AddComponent<DB::LocalDB>();
    scene.CreateObject("TrapManager").AddComponent<Features::TrapSystem::Src::TrapManager>();
    scene.CreateObject("EnergyManager").AddComponent<Features::EnergySystem::EnergyManager>();
    auto& coins = scene.CreateObject("CoinSystem").AddComponent<CurrencySystem::CoinSystemBehaviour>();
    if (auto* effect = coinEffect ? coinEffect->GetComponent<CurrencySystem::CoinObjectManager2D>() : nullptr)
        coins.SetCoinEffect(Engine::Serialization::InterfaceRef<CurrencySystem::ICoinManagerUser>(effect));
    UISystem::BuildInterface(scene);
    // The desktop store's confirm sheet.
    if (Engine::GameObject* sheet = InstantiateTemplate(scene, "ui/shop/DesktopStoreOverlay.json"))
        if (auto* overlay = sheet->GetComponent<Engine::Services::DesktopStoreOverlay>()) overlay->SetStore(sdk.store);
    scene.CreateObject("LevelSystem").AddComponent<LevelSystem::LevelSystemBehaviour>().FindReferences();
    scene.CreateObject("Bootstrapper").AddComponent<Bootstrapper::Bootstrapper>().FindReferences();
    scene.EndLoad();
}

} // namespace Game
