#pragma once
#include <glm/glm.hpp>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/ProjectileSystem/ProjectileData.h"

namespace Game::Features::EnemySystem::Src {
class EnemyBehaviour;
} // namespace Game::Features::EnemySystem::Src

namespace Game::Features::ProjectileSystem::Src {

/// One shot of the hero: flies from its launch point to its target in an arc over a fixed time,
/// drawing a trail. Made once by the projectile pool and reused for shot after shot.
class Projectile : public Engine::Component {
public:
    using EnemyBehaviour = Game::Features::EnemySystem::Src::EnemyBehaviour;

    /// Height of the arc above the straight line from launch to end, at mid-flight.
    static constexpr float kArcHeight = 2.0f;
    /// The flight ends this far above the target's origin (or above the ground when it is gone).
    static constexpr float kTargetHeightOffset = 1.0f;

    /// The enemy this shot flies at; null once it is destroyed.
    EnemyBehaviour* TargetEnemy() const;
    /// The damage the shot carries.
    float Damage() const { return _damage; }

    /// Prepares a shot at `enemyBehaviour` from `startPosition`: hides the trail, moves the shot to
    /// the launch point and fixes the horizontal end point. A missing target aims the shot straight
    /// down at the launch point, so a reused shot never flies to its previous target.
    void Initialize(EnemyBehaviour* enemyBehaviour, glm::vec3 startPosition, const ProjectileData& projectileData,
                    float damage);
    /// Shows the trail from the next frame on, starting clean at wherever the shot then is.
    void StartTrail();
    /// One flight step of the frame's duration; nothing once the shot has arrived.
    void UpdatePosition();
    /// Whether the flight has reached its end.
    bool HasArrivedAtTarget() const { return hasArrived; }

    /// The trail drawn behind the shot, or null when it has none.
    Engine::TrailRenderer* Trail() const { return _trailRenderer.Get(); }

    /// Seconds since launch; the launcher sets it to 0 for every shot.
    float elapsedTime = 0.0f;
    /// Whether the flight has reached its end; the launcher clears it for every shot.
    bool hasArrived = false;

    static void Describe(Engine::Serialization::TypeBuilder<Projectile>& type) {
        type.Field("_trailRenderer", &Projectile::_trailRenderer);
    }

protected:
    /// Without an authored trail, takes the one on its own object, if any.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task ShowTrailNextFrame(Engine::CancellationToken token);

    Engine::Ref<EnemyBehaviour> _targetEnemy;
    float _damage = 0.0f;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    ProjectileData _projectileData;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    float _targetVerticalPosition = 0.0f;
    float initialHeight = 0.0f;

    // Stops a pending trail reveal when the shot is relaunched or destroyed first.
    Engine::CancellationSource _trailReveal;
};

} // namespace Game::Features::ProjectileSystem::Src
