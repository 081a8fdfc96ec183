#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "engine/render/Color.h"
#include "game/Features/EnemySystem/HealthData.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Material;
class Renderer;
class Rigidbody;
namespace Serialization {
template <class T>
class TypeBuilder;
} // namespace Serialization
} // namespace Engine

namespace Game::GeneralComponents {
class HealthBar;
} // namespace Game::GeneralComponents

namespace Game::Features::EnemySystem::Src {

class EnemyAnimator;
class EnemyManager;

/// One enemy on the lane: its health, the damage it deals to the base and the gold it drops. It
/// takes damage from traps and the hero, flashes and pulses when hit, plays the kill effects when
/// it dies, takes its wave's tint, turns at direction markers, and reports its own destruction.
class EnemyBehaviour : public Engine::Component {
public:
    /// Ground height for the splash of a kill: the level's spawn point height.
    static inline float yLevel = 0;

    /// Current health (MaxHealth: the starting health, for the health bar).
    Src::HealthData HealthData;
    /// Damage dealt to the base per attack.
    float DamageAmount = 5;
    /// Coins dropped when killed.
    int Gold = 1;

    /// Sets the ground height used for kill splashes.
    static void SetParticleYLevel(float y);
    /// The registry every enemy reports to; set by EnemyManager when it starts.
    static void SetEnemyManager(EnemyManager* enemyManager);

    /// Takes `value` health; at 0 or below the enemy dies (kill effects, then its object goes).
    /// Ignored once the enemy is dead.
    void Damage(float value);
    /// Hits the base for DamageAmount (raises HitBase).
    void Attack();
    /// Removes the enemy without a kill: its object is destroyed, no gold is dropped.
    void Despawn();
    /// Tints the character with its wave colour, its outline a darker shade of it.
    void Initialize(Engine::Color32 color);
    /// `color` with its HSV value lowered by `valueReduction` (clamped to 0..1); alpha 1.
    static Engine::Color AdjustBrightness(Engine::Color color, float valueReduction);

    /// The body the movement registry moves (the `Rigidbody` property); null when missing.
    Engine::Rigidbody* GetRigidbody() const;
    /// The animation adapter on a child; null when missing.
    EnemyAnimator* GetEnemyAnimator() const;
    /// The enemy's health bar; null when missing.
    GeneralComponents::HealthBar* GetHealthBar() const;
    /// The wave tint given by Initialize.
    Engine::Color32 Color() const { return _color; }
    /// The per-instance materials the hit flash drives, one per renderer (filled at Start).
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return _mats; }

    static void Describe(Engine::Serialization::TypeBuilder<EnemyBehaviour>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void PlayHitReaction();
    void PlayHitFlash();
    void PlayKillSequence();
    glm::vec3 RaisedPosition() const;
    void KillTweens();

    static Engine::Ref<EnemyManager> _enemyManager;

    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Renderer> _characterRenderer;
    Engine::Ref<EnemyAnimator> _enemyAnimator;
    Engine::Ref<GeneralComponents::HealthBar> _healthBar;
    std::vector<Engine::Ref<Engine::Material>> _mats;
    Engine::Color32 _color{};
    // The scale the hit pulse swells from and returns to, whatever a running pulse left.
    glm::vec3 _restScale{1.0f};
};

} // namespace Game::Features::EnemySystem::Src
