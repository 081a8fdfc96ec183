#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
namespace Serialization {
template <class T>
class TypeBuilder;
} // namespace Serialization
} // namespace Engine

namespace Game::Features::EnemySystem::Src {

class EnemyBehaviour;

/// The enemy's side of its animator: the run and celebrate flags, and the clips' damage event.
/// Sits on a child of the enemy, on the object of the animator it drives.
class EnemyAnimator : public Engine::Component {
public:
    /// Animator parameter ids: "Attack" (unused), "Run" and "Celebrate".
    static const int Attack1;
    static const int Run;
    static const int CelebrateBool;

    /// Sets the animator bool "Run" (the movement switch turns it off and on).
    void SetRunAnimation(bool value);
    /// Sets the animator bool "Celebrate": the enemy cheers over the fallen base.
    void Celebrate();
    /// The clips' animation event: the enemy strikes the base.
    void DealDamage();
    /// Does nothing: attacks play no animation of their own.
    void PlayAttackAnimation() {}

    /// The animator driven; null when there is none on this object or its children.
    Engine::Animator* GetAnimator() const;

    static void Describe(Engine::Serialization::TypeBuilder<EnemyAnimator>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<EnemyBehaviour> _enemyBehaviour;
};

} // namespace Game::Features::EnemySystem::Src
