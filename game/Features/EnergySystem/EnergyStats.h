#pragma once
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UpgradeSystem/PriceData.h"

namespace Game::Features::EnergySystem {

/// The energy supply at one level: it fills at RegenSpeed × RegenMultiplier units per second.
struct EnergyStats {
    ::PriceData PriceData;
    float RegenSpeed = 0.0f;
    float RegenMultiplier = 0.0f;

    bool operator==(const EnergyStats&) const = default;
};

/// The fields designers write for one energy level.
inline void Describe(Engine::Serialization::TypeBuilder<EnergyStats>& type) {
    type.Field("PriceData", &EnergyStats::PriceData);
    type.Field("RegenSpeed", &EnergyStats::RegenSpeed).Min(0);
    type.Field("RegenMultiplier", &EnergyStats::RegenMultiplier).Min(0);
}

} // namespace Game::Features::EnergySystem
