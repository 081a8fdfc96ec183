/*
 * Flies one shot along a sine arc and runs its trail. The launcher resets elapsedTime and
 * hasArrived, then calls Initialize and StartTrail; after that each UpdatePosition call advances
 * the shot until it sets hasArrived. The horizontal end point is fixed at launch, while the end
 * height follows the target for as long as it exists.
 */
#include "game/Features/ProjectileSystem/Projectile.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"

namespace Game::Features::ProjectileSystem::Src {

Projectile::EnemyBehaviour* Projectile::TargetEnemy() const { return _targetEnemy.Get(); }

void Projectile::Awake() {
    if (!_trailRenderer) _trailRenderer = GetComponent<Engine::TrailRenderer>();
}

void Projectile::OnDestroy() { _trailReveal.Cancel(); }

void Projectile::Initialize(EnemyBehaviour* enemyBehaviour, glm::vec3 startPosition, const ProjectileData& projectileData,
                            float damage) {
    _targetEnemy = enemyBehaviour;
    _damage = damage;

    // Hidden before the move, so the jump from the last shot's end leaves no streak.
    if (auto* trail = _trailRenderer.Get()) {
        trail->Clear();
        trail->SetEnabled(false);
        trail->SetEmitting(false);
    }

    _startPosition = startPosition;
    GetTransform().SetPosition(startPosition);
    _projectileData = projectileData;

    const EnemyBehaviour* target = _targetEnemy.Get();
    _targetPosition = target ? target->GetTransform().Position() : startPosition;
    _targetVerticalPosition = kTargetHeightOffset;
    initialHeight = startPosition.y;
}

void Projectile::StartTrail() {
    _trailReveal.Cancel();
    _trailReveal = Engine::CancellationSource();
    ShowTrailNextFrame(_trailReveal.Token());
}

Engine::Task Projectile::ShowTrailNextFrame(Engine::CancellationToken token) {
    co_await GetTasks().NextFrame(token);
    // Looked up only after the wait, because the trail may have been destroyed in the meantime.
    if (auto* trail = _trailRenderer.Get()) {
        trail->SetEnabled(true);
        trail->Clear();
        trail->SetEmitting(true);
    }
}

void Projectile::UpdatePosition() {
    if (hasArrived) return;
    elapsedTime += GetTime().DeltaTime();
    const float duration = _projectileData.Duration();
    // A zero duration is an instant shot rather than a division by zero.
    const float progress = duration > 0.0f ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;

    const EnemyBehaviour* target = _targetEnemy.Get();
    _targetVerticalPosition = (target ? target->GetTransform().Position().y : 0.0f) + kTargetHeightOffset;

    const float x = _startPosition.x + (_targetPosition.x - _startPosition.x) * progress;
    const float z = _startPosition.z + (_targetPosition.z - _startPosition.z) * progress;
    // A straight line plus a sine that is 0 at both ends and 1 halfway. From height 3 to a target
    // at height 0 the end is 1, so progress 0.5 gives 2 + 2 = 4.
    const float y = initialHeight + (_targetVerticalPosition - initialHeight) * progress +
                    kArcHeight * std::sin(glm::pi<float>() * progress);
    GetTransform().SetPosition({x, y, z});

    // The clamp makes 1 exact: 0.52 seconds of a 0.5 second flight still places the shot on its
    // end point before it counts as arrived.
    if (progress >= 1.0f) hasArrived = true;
}

} // namespace Game::Features::ProjectileSystem::Src
