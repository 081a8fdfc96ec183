/*
 * Builds the current level's hero and runs its attack cycle. A level load destroys the old hero,
 * the level data event that follows loads the asset and builds the new one, and a loss halts the
 * attacks. Update counts down the cooldown, collects the nearest enemies in hitList and triggers
 * the attack animation; the animation's release event comes back through SpawnProjectile, which
 * requests one shot per target. Between the two, isOnAnimation holds off the next attack.
 */
#include "game/Features/HeroSystem/HeroManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::Features::HeroSystem::Src {

namespace {

using Main::BusSystem;

Engine::Ref<HeroManager>& CurrentInstance() {
    static Engine::Ref<HeroManager> instance;
    return instance;
}

} // namespace

const int HeroManager::Attack = Engine::Animator::StringToHash("Attack");
const int HeroManager::AttackSpeed = Engine::Animator::StringToHash("AttackSpeed");

HeroManager* HeroManager::Instance() { return CurrentInstance().Get(); }

void HeroManager::Awake() {
    // The last manager to awake becomes the instance, replacing an earlier one.
    CurrentInstance() = this;
    for (const std::string& name : _enemyLayerNames) {
        const int layer = Engine::Layers::NameToLayer(name);
        // An unknown name is reported and skipped; the other names still add their bits to the
        // mask.
        if (layer < 0)
            Engine::Log::Error("HeroManager on \"" + Name() + "\": enemyLayer names \"" + name +
                               "\", which is no layer; enemies on it are not seen.");
        else
            enemyLayer.bits |= Engine::LayerMask::FromLayer(layer).bits;
    }
}

void HeroManager::OnDestroy() {
    if (_subscribed) Dispose();
}

void HeroManager::Initialize() {
    // A repeated call does nothing, so no handler is subscribed twice.
    if (_subscribed) return;
    _subscribed = true;
    BusSystem::LevelLoad.Subscribe(this, &HeroManager::OnLevelLoad);
    BusSystem::SendCurrentLevelData.Subscribe(this, &HeroManager::OnSendCurrentLevelData);
    BusSystem::LevelLose.Subscribe(this, &HeroManager::OnLevelLose);
}

void HeroManager::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    BusSystem::LevelLoad.Unsubscribe(this, &HeroManager::OnLevelLoad);
    BusSystem::SendCurrentLevelData.Unsubscribe(this, &HeroManager::OnSendCurrentLevelData);
    BusSystem::LevelLose.Unsubscribe(this, &HeroManager::OnLevelLose);
}

void HeroManager::SetLevel(int lvl) {
    level = lvl;
    if (auto* data = heroData.Get()) data->SaveData();
}

bool HeroManager::IsLevelMaxed() const {
    const auto* data = heroData.Get();
    return !data || data->IsLevelMaxed(level);
}

void HeroManager::LevelUp() {
    if (IsLevelMaxed()) return;
    SetLevel(level + 1);
}

void HeroManager::OnLevelLoad(int /*timelineIndex*/, int /*levelIndex*/) {
    DestroyHero();
    // Keeps Update and SpawnProjectile idle until BuildHero has run for the new level.
    _isInitialized = false;
}

void HeroManager::OnSendCurrentLevelData(Game::LevelSystem::Level* currentLevel) {
    heroData = currentLevel ? currentLevel->HeroData.Get() : nullptr;
    if (!heroData) {
        Engine::Log::Warning("HeroManager: the level has no HeroData; no hero is built.");
        return;
    }
    // The load must precede the read below, since it is what puts the saved level into
    // PersistentIndexInProperties.
    heroData->LoadData();
    level = heroData->PersistentIndexInProperties;
    BuildHero();
}

// The hero stays in the scene and only its attacks stop; a release still pending in its animation
// is ignored, because SpawnProjectile checks the same flag.
void HeroManager::OnLevelLose(bool /*isLoseFromManualLeaveGame*/) { _isInitialized = false; }

void HeroManager::BuildHero() {
    const ::HeroData& data = *heroData;
    if (!data.Prefab) {
        Engine::Log::Error(data.AssetPath() + ": Prefab is not set; no hero is built.");
        return;
    }
    Engine::GameObject& hero = data.Prefab.Instantiate(GetScene(), &GetTransform());
    _currentHero = hero.GetTransform();
    _animator = hero.GetComponentInChildren<Engine::Animator>();
    if (!_animator)
        Engine::Log::Warning(data.AssetPath() + ": the Prefab has no Animator; the hero never releases a shot.");
    // A new hero starts idle: an attack cut short by the level change would never be released.
    isOnAnimation = false;
    hitList.clear();
    // No level index is -1, so a level missing from the table is reported afresh for each new
    // hero.
    _missingStatsReported = -1;
    _isInitialized = true;
}

void HeroManager::DestroyHero() {
    if (Engine::Transform* hero = _currentHero.Get()) GetScene().Destroy(hero->GetGameObject());
    _currentHero = nullptr;
    _animator = nullptr;
}

const HeroStats* HeroManager::CurrentStats() {
    const auto found = heroData->HeroStatsMap.find(level);
    if (found != heroData->HeroStatsMap.end()) return &found->second;
    // While the stats are missing, Update returns before it restarts the cooldown and so asks
    // again every frame; remembering the level keeps that to one error.
    if (_missingStatsReported != level) {
        _missingStatsReported = level;
        Engine::Log::Error(heroData->AssetPath() + ": HeroStatsMap has no level " + std::to_string(level) +
                           "; the hero does not attack.");
    }
    return nullptr;
}

void HeroManager::Update() {
    if (!_isInitialized || !heroData) return;
    currentCooldown -= GetTime().DeltaTime();
    // The countdown goes on during an attack, so the next look can follow its release at once.
    if (currentCooldown > 0.0f || isOnAnimation) return;
    const HeroStats* stats = CurrentStats();
    if (!stats) return;

    LookForTargets(stats->AttackRange);
    if (!enemiesInRange.empty()) {
        // A negative TargetCount is raised to 0 before the cast, which would otherwise turn -1
        // into a huge count.
        const std::size_t targetCount = static_cast<std::size_t>(std::max(stats->TargetCount, 0));
        // A target destroyed since the look keeps its place empty rather than letting the next one in.
        for (std::size_t i = hitList.size(); i < targetCount && i < enemiesInRange.size(); ++i)
            if (enemiesInRange[i]) hitList.push_back(enemiesInRange[i]);
        while (hitList.size() > targetCount) hitList.pop_back();
        if (Engine::Animator* animator = _animator.Get()) {
            // The speed parameter is the inverse of the cooldown, so a 0.5 s cooldown gives 2 and
            // a 2 s cooldown gives 0.5.
            animator->SetFloat(AttackSpeed, 1.0f / stats->AttackCooldown);
            animator->SetTrigger(Attack);
        }
        isOnAnimation = true;
    }
    // LookForTargets appends, so the list has to be emptied before the next look.
    enemiesInRange.clear();
    // Restarted even when nobody was in range: with a cooldown of 2 the next look comes about two
    // seconds later. Assigning rather than adding drops any time overrun below zero.
    currentCooldown = stats->AttackCooldown;
}

void HeroManager::LookForTargets(float attackRange) {
    const glm::vec3 centre = GetTransform().Position();
    std::vector<Engine::Collider*> results = Engine::Physics::OverlapSphere(GetScene(), centre, attackRange, enemyLayer);
    if (results.size() > kMaxResults) results.resize(kMaxResults);
    for (Engine::Collider* collider : results)
        if (auto* enemy = collider->GetComponent<EnemyBehaviour>()) enemiesInRange.emplace_back(enemy);
    // Nearest first, because Update takes its targets from the front of the list.
    std::sort(enemiesInRange.begin(), enemiesInRange.end(), [&centre](const auto& a, const auto& b) {
        return glm::distance(a->GetTransform().Position(), centre) < glm::distance(b->GetTransform().Position(), centre);
    });
}

void HeroManager::SpawnProjectile() {
    // A release arriving after a loss or during a level change fires nothing; BuildHero later
    // clears the targets and the attack flag.
    if (!_isInitialized) return;
    const Engine::Transform* hero = _currentHero.Get();
    // Shots start at the hero, or at the manager's own position when the hero object is gone.
    const glm::vec3 from = hero ? hero->Position() : GetTransform().Position();
    // Read at release, so a level gained during the animation already counts for this shot.
    const float damage = heroData->GetDamage(level);
    for (const auto& enemy : hitList) BusSystem::CallSpawnProjectile(from, enemy.Get(), damage);
    // Lets Update attack again, at once if the cooldown ran out during the animation.
    isOnAnimation = false;
    hitList.clear();
}

} // namespace Game::Features::HeroSystem::Src
