#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

namespace Game::UISystem {

/// How long a bar takes to fade in and out.
class FadeInFadeOutConfig final : public Engine::Serialization::DataAsset {
public:
    float FadeInDuration = 0.5f;
    float FadeOutDuration = 0.5f;

    static void Describe(Engine::Serialization::TypeBuilder<FadeInFadeOutConfig>& type) {
        type.Field("FadeInDuration", &FadeInFadeOutConfig::FadeInDuration).Min(0);
        type.Field("FadeOutDuration", &FadeInFadeOutConfig::FadeOutDuration).Min(0);
    }
};

} // namespace Game::UISystem
