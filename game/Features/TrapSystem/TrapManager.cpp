/*
 * Follows the event hub through a level: LevelLoad stops the ticking and may drop the old traps,
 * SendCurrentLevelData builds new ones, LevelStart lets Update advance them and LevelLose stops
 * it. _isInitialized is the switch between these handlers and Update. The level data has to come
 * after LevelLoad, because a load that changes the index discards the traps already built.
 */
#include "game/Features/TrapSystem/TrapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::Features::TrapSystem::Src {

using Game::Main::BusSystem;

void TrapManager::Initialize() {
    // A second call must not subscribe the handlers again, or one event could build or drop the
    // traps twice.
    if (_subscribed) return;
    _subscribed = true;
    BusSystem::LevelLoad.Subscribe(this, &TrapManager::OnLevelLoad);
    BusSystem::SendCurrentLevelData.Subscribe(this, &TrapManager::OnSendCurrentLevelData);
    BusSystem::LevelStart.Subscribe(this, &TrapManager::OnLevelStart);
    BusSystem::LevelLose.Subscribe(this, &TrapManager::OnLevelLose);
}

void TrapManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    BusSystem::LevelLoad.Unsubscribe(this, &TrapManager::OnLevelLoad);
    BusSystem::SendCurrentLevelData.Unsubscribe(this, &TrapManager::OnSendCurrentLevelData);
    BusSystem::LevelStart.Unsubscribe(this, &TrapManager::OnLevelStart);
    BusSystem::LevelLose.Unsubscribe(this, &TrapManager::OnLevelLose);
}

void TrapManager::OnDestroy() { Dispose(); }

void TrapManager::OnLevelLoad(int /*timelineIndex*/, int levelIndex) {
    // Only the level index counts: replaying the same level of another age keeps the traps until
    // the level data replaces them.
    if (levelIndex != _levelIndex) {
        // The index starts at -1, so the first load of level 0 already counts as a change;
        // DestroyTraps then finds nothing to drop.
        _levelIndex = levelIndex;
        DestroyTraps();
    }
    _isInitialized = false;
}

void TrapManager::OnSendCurrentLevelData(Game::LevelSystem::Level* level) {
    if (!level) {
        Engine::Log::Warning("TrapManager received no level data; the traps stay as they are.");
        return;
    }
    // Progress is read before building, since the loop below takes both the trap's level and its
    // unlock flag from the asset.
    for (const auto& asset : level->TrapData)
        if (TrapDataScriptableObject* data = asset.Get()) data->LoadData();

    _trapDataScriptableObjects = level->TrapData;
    // Makes one empty handle per asset, so slot i matches TrapData[i] even when an asset is null
    // or has no template.
    _trapBehaviours.emplace(_trapDataScriptableObjects.size());
    // Has to run before the build loop, which parents the new traps to this same object. It also
    // removes the previous traps, whose handles the line above has just replaced.
    DestroyChildren();

    for (std::size_t i = 0; i < _trapDataScriptableObjects.size(); ++i) {
        TrapDataScriptableObject* data = _trapDataScriptableObjects[i].Get();
        if (!data) continue;
        if (!data->Prefab) {
            Engine::Log::Error("The trap asset " + data->AssetPath() + " has no Prefab; trap " + std::to_string(i) +
                               " of the level is left out.");
            continue;
        }
        Src::TrapBehaviour& trap = data->Prefab.Instantiate(GetScene(), &GetTransform());
        (*_trapBehaviours)[i] = trap;
        trap.Initialize(data, data->PersistentIndexInProperties);
        // The level's event has run by now, locked or not.
        trap.GetGameObject().SetName(data->Name);
        // Hidden last, after Initialize has configured the trap; its slot stays filled.
        if (!data->Unlocked) trap.GetGameObject().SetActive(false);
    }
}

void TrapManager::OnLevelStart() { _isInitialized = true; }

void TrapManager::OnLevelLose(bool /*isLoseFromManualLeaveGame*/) { _isInitialized = false; }

void TrapManager::Update() {
    if (!_isInitialized || !_trapBehaviours) return;
    const float deltaTime = GetTime().DeltaTime();
    // By index, the array re-checked each time: a trap's events run inside its tick.
    for (std::size_t i = 0; _trapBehaviours && i < _trapBehaviours->size(); ++i)
        if (Src::TrapBehaviour* trap = (*_trapBehaviours)[i].Get()) trap->Tick(deltaTime);
}

void TrapManager::DestroyTraps() {
    if (!_trapBehaviours) return;
    for (const auto& trap : *_trapBehaviours)
        if (Src::TrapBehaviour* alive = trap.Get()) GetScene().Destroy(alive->GetGameObject());
    // Resetting the optional, not just emptying the list, makes TrapBehaviour() return null until
    // new level data arrives.
    _trapBehaviours.reset();
}

void TrapManager::DestroyChildren() {
    // Walks its own copy of the list, so destroying a child cannot disturb the loop.
    const std::vector<Engine::Transform*> children = GetTransform().Children();
    for (Engine::Transform* child : children)
        if (child->GetGameObject().IsAlive()) GetScene().Destroy(child->GetGameObject());
}

} // namespace Game::Features::TrapSystem::Src
