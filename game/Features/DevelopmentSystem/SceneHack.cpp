/*
 * Maps single key presses to the events that drive a level, and collects announced enemies so that
 * one key can remove them. Awake subscribes to AddWaveElement, OnAddWaveElement stores each enemy
 * it reports, and DestroyActiveEnemies uses up the list. The other keys only raise BusSystem
 * events and keep no state here.
 */
#include "game/Features/DevelopmentSystem/SceneHack.h"

#include "engine/core/Scene.h"
#include "engine/input/Keyboard.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::DevelopmentSystem {

using Engine::Key;
using Main::BusSystem;

void SceneHack::Awake() { BusSystem::AddWaveElement.Subscribe(this, &SceneHack::OnAddWaveElement); }

// Must mirror Awake: the subscription holds `this`, which could otherwise be called after the
// component is gone.
void SceneHack::OnDestroy() { BusSystem::AddWaveElement.Unsubscribe(this, &SceneHack::OnAddWaveElement); }

void SceneHack::Update() {
    const Engine::Keyboard& keys = GetScene().System<Engine::Keyboard>();
    if (keys.GetKeyDown(Key::L)) CreateLevel();
    if (keys.GetKeyDown(Key::S)) StartLevel();
    if (keys.GetKeyDown(Key::Space)) DestroyActiveEnemies();
    if (keys.GetKeyDown(Key::K)) CallKillEnemyEvent();
    if (keys.GetKeyDown(Key::R)) CallReturnMenu();
    if (keys.GetKeyDown(Key::P)) ShowTemporaryUpgradePopup();
}

void SceneHack::CreateLevel() { BusSystem::CallLevelLoad(0, 0); }

void SceneHack::StartLevel() { BusSystem::CallLevelStart(); }

void SceneHack::DestroyActiveEnemies() {
    for (const auto& enemy : _activeEnemies)
        if (enemy) Engine::Destroy(enemy->GetGameObject());
    // Emptied so the next press doesn't go over the same enemies. The wave end below is sent even
    // if the list held nobody.
    _activeEnemies.clear();
    BusSystem::CallWaveEnd();
}

void SceneHack::CallKillEnemyEvent() { BusSystem::CallEnemyKilled(glm::vec3(0.0f)); }

void SceneHack::CallReturnMenu() { BusSystem::CallReturnMenu(); }

void SceneHack::ShowTemporaryUpgradePopup() { BusSystem::CallShowPowerupsBetweenWavesPopup(); }

void SceneHack::OnAddWaveElement(Features::EnemySystem::Src::EnemyBehaviour* enemy,
                                 Features::EnemySystem::Src::MovementData, Features::EnemySystem::Src::RotationData,
                                 float, Engine::Color32) {
    _activeEnemies.emplace_back(enemy);
}

void SceneHack::Describe(Engine::Serialization::TypeBuilder<SceneHack>& type) {
    type.Method("ShowTemporaryUpgradePopup", &SceneHack::ShowTemporaryUpgradePopup);
}

} // namespace Game::DevelopmentSystem
