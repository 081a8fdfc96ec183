#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

namespace Game::UISystem {

/// How a screen slides sideways when a tab is pressed.
class SlideConfig final : public Engine::Serialization::DataAsset {
public:
    float Duration = 0.3f;
    Engine::Tweening::Ease Ease = Engine::Tweening::Ease::InOutQuad;

    static void Describe(Engine::Serialization::TypeBuilder<SlideConfig>& type) {
        type.Field("Duration", &SlideConfig::Duration).Min(0);
        type.Field("Ease", &SlideConfig::Ease);
    }
};

} // namespace Game::UISystem
