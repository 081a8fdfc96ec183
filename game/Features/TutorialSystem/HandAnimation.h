#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/glm.hpp>

namespace Game::TutorialSystem {

/// A tutorial hand's pulse: while shown it grows to `_scaleFactor` times its own size and back,
/// on unscaled time (so it pulses while the game stands still). Each showing starts from its own
/// size again.
class HandAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Serialization::TypeBuilder<HandAnimation>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.2f;
    float _duration = 0.5f;
    glm::vec3 _ownScale{1.0f};
};

} // namespace Game::TutorialSystem
