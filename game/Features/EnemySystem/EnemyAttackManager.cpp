/*
 * Keeps a list of attackers and sends one base hit for each live one per Tick. Initialize and
 * Dispose must be paired, since the subscriptions hold `this`. A level end only sets
 * _clearNextTick, and the following Tick empties the list instead of attacking.
 */
#include "game/Features/EnemySystem/EnemyAttackManager.h"

#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/Main/BusSystem.h"

#include <algorithm>

namespace Game::Features::EnemySystem::Src {

using Game::Main::BusSystem;

void EnemyAttackManager::Initialize() {
    BusSystem::LevelWin.Subscribe(this, &EnemyAttackManager::OnLevelWin);
    BusSystem::LevelLose.Subscribe(this, &EnemyAttackManager::OnLevelLose);
}

void EnemyAttackManager::Dispose() {
    BusSystem::LevelWin.Unsubscribe(this, &EnemyAttackManager::OnLevelWin);
    BusSystem::LevelLose.Unsubscribe(this, &EnemyAttackManager::OnLevelLose);
}

// Only a flag is set: if a hit sent by Tick ends the level at once, clearing here would empty the
// vector while Tick is looping over it.
void EnemyAttackManager::OnLevelWin() { _clearNextTick = true; }
void EnemyAttackManager::OnLevelLose(bool /*isLoseFromManualLeaveGame*/) { _clearNextTick = true; }

void EnemyAttackManager::Add(EnemyBehaviour& enemy) {
    if (std::find(_enemies.begin(), _enemies.end(), Engine::Ref<EnemyBehaviour>(enemy)) == _enemies.end())
        _enemies.emplace_back(enemy);
}

void EnemyAttackManager::Remove(EnemyBehaviour& enemy) { std::erase(_enemies, Engine::Ref<EnemyBehaviour>(enemy)); }

void EnemyAttackManager::Tick() {
    if (_clearNextTick) {
        _enemies.clear();
        _clearNextTick = false;
        return;
    }
    for (const Engine::Ref<EnemyBehaviour>& enemy : _enemies)
        if (const EnemyBehaviour* alive = enemy.Get()) BusSystem::CallHitBase(alive->DamageAmount);
}

} // namespace Game::Features::EnemySystem::Src
