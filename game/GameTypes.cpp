/*
 * Fills the process-wide type registry with the names that documents use for the game's components
 * and data assets. GameAssets calls this before it creates the database on the same registry and
 * reads the assets folder. The engine's types go in first, then the game's, with traps and
 * interface types added by their own functions into the same registry. Layer names and the health
 * bar shader are set up along the way, so they too are ready before loading starts.
 */
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/AnimationFloatRandomizer.h"
#include "game/Coin2D.h"
#include "game/CollectedCoinsLabel.h"
#include "game/DisableMovementZone.h"
#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/CorvaneSDK/StoreCatalogue.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinObjectManager2D.h"
#include "game/Features/CurrencySystem/CoinObjectManager3D.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/EnemySystem/AttackZone.h"
#include "game/Features/EnemySystem/EnemyAnimator.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyData.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/DevelopmentSystem/SceneHack.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/FakeVolumetric/FakeVolumetricManager.h"
#include "game/Features/HeroSystem/AnimationEventReceiver.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/HeroSystem/HeroManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/ParticleManager/ParticleManager.h"
#include "game/Features/ParticleManager/PoolableParticle.h"
#include "game/Features/ParticleManager/SmokeParticleFx.h"
#include "game/Features/ProjectileSystem/Projectile.h"
#include "game/Features/ProjectileSystem/ProjectileManager.h"
#include "game/Features/ProjectileSystem/ProjectileScriptableObject.h"
#include "game/Features/RotationFeature/RotateComponent.h"
#include "game/Features/RotationFeature/RotateSystem.h"
#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/TrapSystem/TrapTypes.h"
#include "game/Features/UI/Src/InterfaceTypes.h"
#include "game/Features/WaveSystem/Wave.h"
#include "game/GameLayers.h"
#include "game/GeneralComponents/BaseHealthBar.h"
#include "game/GeneralComponents/Destructable.h"
#include "game/GeneralComponents/HealthBar.h"
#include "game/GeneralComponents/HealthBarShader.h"
#include "game/SplashCollisionHandler.h"

namespace Game {

// The quoted string is the key for documents and is independent of the C++ name: moving a class to
// another namespace changes nothing in them, while changing the string breaks every document that
// uses the old one. AddAsset is for data assets, AddComponent for components attached to game
// objects.
void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call made from within the registrations would return at once.
    // Nothing sets it back: after ForgetGameAssets the next GameAssets() calls this function
    // again, and the names added the first time still stand.
    registered = true;
    auto& types = Engine::Serialization::TypeRegistry::Global();
    // Game types hold references to engine ones, as Destructable does to Rigidbody, ParticleSystem
    // and TextRenderer, so both sets belong in one registry.
    Engine::RegisterEngineTypes(types);

    // The upgradable assets, levels, waves, ages and the scenery.
    types.AddAsset<HeroData>("HeroData");
    types.AddAsset<Features::EnergySystem::EnergyData>("EnergyData");
    types.AddAsset<Features::BaseSystem::Src::BaseData>("BaseData");
    // A wave's rows and their elements have no names of their own here; they are plain structs
    // described by the Describe functions beside them. A WaveElement refers to an EnemyData, which
    // is added further down. No document is read until this whole function has returned, so
    // loading does not depend on that order.
    types.AddAsset<WaveSystem::Wave>("Wave");
    types.AddAsset<LevelSystem::Level>("Level");
    types.AddAsset<TimelineSystem::Timeline>("Timeline");
    // Unlike the entries above, this one and GameEnvironment are components, not data assets.
    types.AddComponent<TimelineSystem::TimelineManager>("TimelineManager");
    types.AddComponent<Environment::GameEnvironment>("GameEnvironment");

    // Developer keys.
    types.AddComponent<DevelopmentSystem::SceneHack>("SceneHack");

    // Enemies.
    GameLayers::NameLayers();
    // The layer slots are named by this point. Documents give layers by number, so an enemy
    // template writes 8, the value of GameLayers::kEnemy.
    types.AddAsset<Features::EnemySystem::Src::EnemyData>("EnemyData");
    types.AddComponent<Features::EnemySystem::Src::EnemyManager>("EnemyManager");
    types.AddComponent<Features::EnemySystem::Src::EnemyBehaviour>("EnemyBehaviour");
    types.AddComponent<Features::EnemySystem::Src::EnemyAnimator>("EnemyAnimator");
    types.AddComponent<Features::EnemySystem::Src::AttackZone>("AttackZone");
    types.AddComponent<DisableMovementZone>("DisableMovementZone");

    // Particles and ambient effects.
    types.AddComponent<Features::ParticleManager::Src::ParticleManager>("ParticleManager");
    types.AddComponent<Features::ParticleManager::Src::PoolableParticle>("PoolableParticle");
    types.AddComponent<SmokeParticleFx>("SmokeParticleFx");
    types.AddComponent<SplashCollisionHandler>("SplashCollisionHandler");
    types.AddComponent<FakeVolumetricManager>("FakeVolumetricManager");
    types.AddComponent<RotateComponent>("RotateComponent");
    types.AddComponent<RotateSystem>("RotateSystem");
    types.AddComponent<AnimationFloatRandomizer>("AnimationFloatRandomizer");

    // Health bars and the base. The bars' shader is the game's own; materials may name it too.
    GeneralComponents::HealthBarShader();
    // The shader call above is made for its effect alone; its result is dropped.
    types.AddComponent<GeneralComponents::HealthBar>("HealthBar");
    // Reuses HealthBar's description through Base<HealthBar> and adds no fields, but still needs
    // its own name so that documents can choose it over the plain bar.
    types.AddComponent<GeneralComponents::BaseHealthBar>("BaseHealthBar");
    types.AddComponent<GeneralComponents::Destructable>("Destructable");
    types.AddComponent<Features::BaseSystem::Src::BaseManager>("BaseManager");

    // Traps.
    Features::TrapSystem::RegisterTrapTypes(types);

    // Coins and energy.
    types.AddComponent<CurrencySystem::CoinSystemBehaviour>("CoinSystemBehaviour");
    types.AddComponent<Features::EnergySystem::EnergyManager>("EnergyManager");
    types.AddComponent<Coin2D>("Coin2D");
    types.AddComponent<CollectedCoinsLabel>("CollectedCoinsLabel");
    types.AddComponent<CurrencySystem::CoinObjectManager2D>("CoinObjectManager2D");
    types.AddComponent<CurrencySystem::CoinObjectManager3D>("CoinObjectManager3D");

    // Hero and projectiles.
    types.AddComponent<Features::HeroSystem::Src::HeroManager>("HeroManager");
    types.AddComponent<AnimationEventReceiver>("AnimationEventReceiver");
    // The one data asset in this group; the projectile and its manager are components.
    types.AddAsset<Features::ProjectileSystem::Src::ProjectileScriptableObject>("ProjectileScriptableObject");
    types.AddComponent<Features::ProjectileSystem::Src::Projectile>("Projectile");
    types.AddComponent<Features::ProjectileSystem::Src::ProjectileManager>("ProjectileManager");

    // The interface.
    UISystem::RegisterInterfaceTypes(types);

    // Publisher services: the facade's settings, the remote values' authored defaults and the store's catalogue.
    types.AddAsset<CorvaneSDK::CorvaneSDKSettings>(std::string(CorvaneSDK::CorvaneSDKSettings::kTypeName));
    // These three names come from each class's kTypeName, so code that needs the name can share
    // the constant instead of repeating the text.
    types.AddAsset<CorvaneSDK::Firebase::RemoteDataContainer>(
        std::string(CorvaneSDK::Firebase::RemoteDataContainer::kTypeName));
    types.AddAsset<CorvaneSDK::StoreCatalogue>(std::string(CorvaneSDK::StoreCatalogue::kTypeName));
}

} // namespace Game
