/*
 * Listens to the Animator on its own object and, on each entry into one named state, sets a float
 * parameter to a random value. OnEnable subscribes and OnDisable unsubscribes, so it reacts only
 * while enabled.
 */
#include "game/AnimationFloatRandomizer.h"

#include "engine/core/Log.h"
#include "game/Extensions/UniformInclusive.h"

void AnimationFloatRandomizer::Describe(Engine::Serialization::TypeBuilder<AnimationFloatRandomizer>& type) {
    type.Field("state", &AnimationFloatRandomizer::state).Required();
    type.Field("target", &AnimationFloatRandomizer::target).Required();
    // Not marked required, unlike the two above, so the member's default of 0 to 1 can stand.
    type.Field("randomRange", &AnimationFloatRandomizer::randomRange);
}

void AnimationFloatRandomizer::OnEnable() {
    _animator = GetComponent<Engine::Animator>();
    if (Engine::Animator* animator = _animator.Get())
        animator->StateEntered.Subscribe(this, &AnimationFloatRandomizer::OnStateEntered);
    else
        Engine::Log::Warning("AnimationFloatRandomizer on \"" + Name() + "\" has no Animator beside it; \"" + target +
                             "\" is never set.");
}

void AnimationFloatRandomizer::OnDisable() {
    if (Engine::Animator* animator = _animator.Unchecked())
        animator->StateEntered.Unsubscribe(this, &AnimationFloatRandomizer::OnStateEntered);
    _animator = nullptr;
}

void AnimationFloatRandomizer::OnStateEntered(Engine::Animator& animator, const std::string& stateName) {
    // The event passes the name of the state entered, so others are filtered out here: with
    // `state` set to "Run", entering "Idle" changes nothing.
    if (stateName == state) OnStateEnter(animator);
}

void AnimationFloatRandomizer::OnStateEnter(Engine::Animator& animator) {
    animator.SetFloat(target, Game::UniformInclusive(randomRange.x, randomRange.y));
}
