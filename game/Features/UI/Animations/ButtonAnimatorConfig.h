/*
 * Holds the tunable values of the button press as a data asset and binds each to a serialized
 * name. The initialisers double as the fallback values, since ConfigOrDefault builds a plain
 * instance when a button has no asset.
 */
#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

#include <glm/glm.hpp>

namespace Game::UISystem {

/// How a button shrinks while pressed and grows back when let go.
class ButtonAnimatorConfig final : public Engine::Serialization::DataAsset {
public:
    glm::vec3 ScaleDownSize{0.9f, 0.9f, 0.9f};
    float ScaleDownDuration = 0.1f;
    float ScaleUpDuration = 0.1f;
    Engine::Tweening::Ease ScaleDownEase = Engine::Tweening::Ease::OutQuad;
    Engine::Tweening::Ease ScaleUpEase = Engine::Tweening::Ease::OutQuad;

    static void Describe(Engine::Serialization::TypeBuilder<ButtonAnimatorConfig>& type) {
        type.Field("ScaleDownSize", &ButtonAnimatorConfig::ScaleDownSize);
        // Both durations carry a lower bound of 0; the scale and the eases are bound without one.
        type.Field("ScaleDownDuration", &ButtonAnimatorConfig::ScaleDownDuration).Min(0);
        type.Field("ScaleUpDuration", &ButtonAnimatorConfig::ScaleUpDuration).Min(0);
        type.Field("ScaleDownEase", &ButtonAnimatorConfig::ScaleDownEase);
        type.Field("ScaleUpEase", &ButtonAnimatorConfig::ScaleUpEase);
    }
};

} // namespace Game::UISystem
