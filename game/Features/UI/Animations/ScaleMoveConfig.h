/*
 * Carries the end height and duration used by TabAnimationUtility::ScaleMove. No start height is
 * stored, and an unedited asset brings the rectangle to height 0 in 0.2.
 */
#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/EaseNames.h"

namespace Game::UISystem {

/// A rectangle's height animated to a target.
class ScaleMoveConfig final : public Engine::Serialization::DataAsset {
public:
    float TargetHeight = 0.0f;
    float Duration = 0.2f;

    static void Describe(Engine::Serialization::TypeBuilder<ScaleMoveConfig>& type) {
        type.Field("TargetHeight", &ScaleMoveConfig::TargetHeight);
        type.Field("Duration", &ScaleMoveConfig::Duration).Min(0);
    }
};

} // namespace Game::UISystem
