#pragma once
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UpgradeSystem/PriceData.h"

namespace Game::Features::BaseSystem::Src {

/// The base at one level.
struct BaseStats {
    ::PriceData PriceData;
    float MaxHealth = 0.0f;
    /// Health regained per second while below the maximum.
    float HealOverTimeAmount = 0.0f;

    bool operator==(const BaseStats&) const = default;
};

/// The fields designers write for one base level.
inline void Describe(Engine::Serialization::TypeBuilder<BaseStats>& type) {
    type.Field("PriceData", &BaseStats::PriceData);
    type.Field("MaxHealth", &BaseStats::MaxHealth).Min(0);
    type.Field("HealOverTimeAmount", &BaseStats::HealOverTimeAmount).Min(0);
}

} // namespace Game::Features::BaseSystem::Src
