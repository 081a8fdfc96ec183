#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

namespace Game::UISystem {

/// A move up or down by a distance (the tab bar's bounce).
class MoveConfig final : public Engine::Serialization::DataAsset {
public:
    float MoveDistance = 50.0f;
    float MoveDuration = 0.2f;
    Engine::Tweening::Ease MovementEase = Engine::Tweening::Ease::OutQuad;

    static void Describe(Engine::Serialization::TypeBuilder<MoveConfig>& type) {
        type.Field("MoveDistance", &MoveConfig::MoveDistance);
        type.Field("MoveDuration", &MoveConfig::MoveDuration).Min(0);
        type.Field("MovementEase", &MoveConfig::MovementEase);
    }
};

} // namespace Game::UISystem
