#pragma once
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/pool/GameObjectPool.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/ProjectileSystem/Projectile.h"
#include "game/Features/ProjectileSystem/ProjectileScriptableObject.h"

namespace Game::Features::ProjectileSystem::Src {

/// Keeps the pool of the hero's shots and launches them. Its launch has the shape of the event hub's
/// SpawnProjectile, ready to be subscribed to it; nothing subscribes it yet.
class ProjectileManager : public Engine::Component {
public:
    using EnemyBehaviour = Game::Features::EnemySystem::Src::EnemyBehaviour;

    /// Shots made ahead of need when the manager starts.
    static constexpr std::size_t kPrewarmCount = 10;

    /// Launches one shot from `spawnPosition` at `enemyBehaviour` (which may already be gone)
    /// carrying `damage`. Without a pool (no projectile asset or template) it logs an error.
    void SpawnProjectile(glm::vec3 spawnPosition, EnemyBehaviour* enemyBehaviour, float damage);

    /// Moves every launched shot one flight step; each that arrives deals its damage to its target,
    /// if the target still exists, and goes back to the pool. No hook calls it: the wiring that
    /// brings the hero into play calls it once per frame.
    void UpdateProjectiles();

    /// The shots in flight, in launch order.
    std::span<const Engine::Ref<Projectile>> ActiveProjectiles() const { return activeProjectiles; }

    /// Uses `asset` for the shots made from now on; for code that builds the manager itself.
    void SetProjectileAsset(ProjectileScriptableObject* asset) { _projectileScriptableObject = asset; }

    static void Describe(Engine::Serialization::TypeBuilder<ProjectileManager>& type) {
        type.Field("_projectileScriptableObject", &ProjectileManager::_projectileScriptableObject);
    }

protected:
    /// Builds the pool and makes the first shots.
    void Start() override;
    void OnDestroy() override;

private:
    Engine::GameObject& MakeProjectile();
    void Forget(Engine::GameObject& object);

    std::optional<Engine::GameObjectPool> _pool;
    Engine::Ref<ProjectileScriptableObject> _projectileScriptableObject;
    std::vector<Engine::Ref<Projectile>> activeProjectiles;
};

} // namespace Game::Features::ProjectileSystem::Src
