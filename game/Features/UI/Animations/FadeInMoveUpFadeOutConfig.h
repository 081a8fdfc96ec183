#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

namespace Game::UISystem {

/// A fade and a move together: the tab bar leaving and returning, a label rising and fading (distances in canvas units).
class FadeInMoveUpFadeOutConfig final : public Engine::Serialization::DataAsset {
public:
    float FadeInDuration = 0.5f;
    float FadeOutDuration = 0.5f;
    float DisplayDuration = 2.0f;
    float MoveDistance = 50.0f;
    float MoveDuration = 1.0f;
    Engine::Tweening::Ease MovementEase = Engine::Tweening::Ease::OutQuad;

    static void Describe(Engine::Serialization::TypeBuilder<FadeInMoveUpFadeOutConfig>& type) {
        type.Field("FadeInDuration", &FadeInMoveUpFadeOutConfig::FadeInDuration).Min(0);
        type.Field("FadeOutDuration", &FadeInMoveUpFadeOutConfig::FadeOutDuration).Min(0);
        type.Field("DisplayDuration", &FadeInMoveUpFadeOutConfig::DisplayDuration).Min(0);
        type.Field("MoveDistance", &FadeInMoveUpFadeOutConfig::MoveDistance);
        type.Field("MoveDuration", &FadeInMoveUpFadeOutConfig::MoveDuration).Min(0);
        type.Field("MovementEase", &FadeInMoveUpFadeOutConfig::MovementEase);
    }
};

} // namespace Game::UISystem
