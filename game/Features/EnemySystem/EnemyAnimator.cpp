/*
 * Connects an enemy with its animator in both directions: flags go down through SetBool, and the
 * clip's "DealDamage" event comes back up and becomes EnemyBehaviour::Attack. Awake finds both
 * ends and registers the event; with either one missing, the calls that need it do nothing.
 */
#include "game/Features/EnemySystem/EnemyAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"

namespace Game::Features::EnemySystem::Src {

const int EnemyAnimator::Attack1 = Engine::Animator::StringToHash("Attack");
const int EnemyAnimator::Run = Engine::Animator::StringToHash("Run");
const int EnemyAnimator::CelebrateBool = Engine::Animator::StringToHash("Celebrate");

void EnemyAnimator::Awake() {
    // A reference that is already set wins; the search runs only when it is empty.
    if (!_animator) _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    // Climbs from this object towards the root and stops at the nearest enemy, or with none when
    // the parents run out.
    for (Engine::Transform* up = &GetTransform(); up && !_enemyBehaviour; up = up->Parent())
        _enemyBehaviour = up->GetComponent<EnemyBehaviour>();
    if (Engine::Animator* animator = _animator.Get())
        animator->AddEventReceiver("DealDamage", *this, &EnemyAnimator::DealDamage);
}

Engine::Animator* EnemyAnimator::GetAnimator() const { return _animator.Get(); }

void EnemyAnimator::SetRunAnimation(bool value) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(Run, value);
}

void EnemyAnimator::Celebrate() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(CelebrateBool, true);
}

void EnemyAnimator::DealDamage() {
    if (EnemyBehaviour* enemy = _enemyBehaviour.Get()) enemy->Attack();
}

void EnemyAnimator::Describe(Engine::Serialization::TypeBuilder<EnemyAnimator>& type) {
    type.Field("animator", &EnemyAnimator::_animator);
    type.Field("enemyBehaviour", &EnemyAnimator::_enemyBehaviour);
    type.Method("DealDamage", &EnemyAnimator::DealDamage);
}

} // namespace Game::Features::EnemySystem::Src
