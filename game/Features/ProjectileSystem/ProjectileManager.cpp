/*
 * Launches pooled shots, flies them and deals their damage on arrival. Start builds the pool from
 * the authored asset, SpawnProjectile rents a shot and lists it in activeProjectiles, and
 * UpdateProjectiles steps the listed shots and returns those that arrive. Without a usable asset
 * no pool exists, and each launch is logged and dropped.
 */
#include "game/Features/ProjectileSystem/ProjectileManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"

namespace Game::Features::ProjectileSystem::Src {

void ProjectileManager::Start() {
    const ProjectileScriptableObject* asset = _projectileScriptableObject.Get();
    if (!asset || !asset->Prefab()) {
        Engine::Log::Error("ProjectileManager on \"" + Name() + "\": " +
                           (asset ? asset->AssetPath() + " has no Prefab"
                                  : std::string("_projectileScriptableObject is not set")) +
                           "; no projectiles can be launched.");
        return;
    }
    Engine::GameObjectPoolCallbacks callbacks;
    // Going back to the pool deactivates the shot; the pool does that itself.
    callbacks.onDestroy = [this](Engine::GameObject& object) { Forget(object); };
    _pool.emplace(GetTransform(), [this]() -> Engine::GameObject& { return MakeProjectile(); },
                  Engine::GameObjectPool::kUnbounded, std::move(callbacks));
    _pool->Prewarm(kPrewarmCount);
}

void ProjectileManager::OnDestroy() {
    // Cleared here, while activeProjectiles still exists, because the pool's destroy callback
    // edits that list through Forget.
    if (_pool) _pool->Clear();
}

Engine::GameObject& ProjectileManager::MakeProjectile() {
    Projectile& made = _projectileScriptableObject->Prefab().Instantiate(GetScene(), &GetTransform(), glm::vec3(0.0f),
                                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return made.GetGameObject();
}

void ProjectileManager::Forget(Engine::GameObject& object) {
    const Projectile* projectile = object.GetComponent<Projectile>();
    std::erase_if(activeProjectiles, [projectile](const Engine::Ref<Projectile>& active) {
        // Compares the raw address, since a shot being destroyed may already read as null through
        // the checked Get.
        return active.Unchecked() == projectile;
    });
}

void ProjectileManager::SpawnProjectile(glm::vec3 spawnPosition, EnemyBehaviour* enemyBehaviour, float damage) {
    if (!_pool) {
        Engine::Log::Error("ProjectileManager on \"" + Name() + "\" has no projectile pool; the shot is dropped.");
        return;
    }
    Engine::GameObject& object = _pool->Get(spawnPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform());
    Projectile* projectile = object.GetComponent<Projectile>();
    // Initialize leaves these two fields alone. A reused shot with hasArrived still true would
    // damage its new target on the next update without flying.
    projectile->elapsedTime = 0.0f;
    projectile->hasArrived = false;
    projectile->Initialize(enemyBehaviour, spawnPosition, _projectileScriptableObject->ProjectileData, damage);
    // Must follow Initialize, which hides the trail and moves the shot to its launch point.
    projectile->StartTrail();
    activeProjectiles.emplace_back(projectile);
}

void ProjectileManager::UpdateProjectiles() {
    // A copy: arrivals leave the list while it is walked, and a kill may launch or return shots.
    const std::vector<Engine::Ref<Projectile>> flying = activeProjectiles;
    // A shot launched during this walk is not in the copy, so it takes its first step on the next
    // call.
    for (const auto& handle : flying) {
        Projectile* projectile = handle.Get();
        if (!projectile) {
            std::erase(activeProjectiles, handle); // destroyed by someone else
            continue;
        }
        projectile->UpdatePosition();
        if (!projectile->HasArrivedAtTarget()) continue;
        // Unlisted before the damage and the release, so anything those set off finds this shot
        // already gone, and renting the same object again adds a single entry.
        std::erase(activeProjectiles, handle);
        // A target destroyed during the flight reads as null, so the shot lands without effect and
        // still returns to the pool.
        if (EnemyBehaviour* target = projectile->TargetEnemy()) target->Damage(projectile->Damage());
        if (_pool) _pool->Release(projectile->GetGameObject());
    }
}

} // namespace Game::Features::ProjectileSystem::Src
