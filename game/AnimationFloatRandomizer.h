#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/vec2.hpp>

#include <string>

/// A behaviour of one animator state: each time the Animator on this object enters the state named
/// `state`, the float parameter `target` gets a uniform random value within `randomRange`
/// (x lowest, y highest, both included). Put one on the animator's object per state that needs it.
class AnimationFloatRandomizer : public Engine::Component {
public:
    /// The state this behaviour belongs to.
    std::string state;
    /// The float parameter to set.
    std::string target;
    glm::vec2 randomRange{0.0f, 1.0f};

    /// Sets `target` on `animator` to a fresh random value; called on entering the state.
    void OnStateEnter(Engine::Animator& animator);

    static void Describe(Engine::Serialization::TypeBuilder<AnimationFloatRandomizer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateEntered(Engine::Animator& animator, const std::string& stateName);

    Engine::Ref<Engine::Animator> _animator; // the one subscribed to while enabled
};
