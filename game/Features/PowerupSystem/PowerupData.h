#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"

#include <cstdint>
#include <map>
#include <string>

namespace Game::PowerupSystem {

/// One powerup's values and silver prices per level of each of its three properties. Level 0 is
/// the value before any purchase; a level's price is what leaving it for the next one costs.
class PowerupData final : public Engine::Serialization::DataAsset {
public:
    std::string Name;
    std::map<std::int32_t, float> Percentage;
    std::map<std::int32_t, float> Duration;
    std::map<std::int32_t, float> Damage;
    std::map<std::int32_t, std::int32_t> PercentagePrice;
    std::map<std::int32_t, std::int32_t> DurationPrice;
    std::map<std::int32_t, std::int32_t> DamagePrice;

    static void Describe(Engine::Serialization::TypeBuilder<PowerupData>& type) {
        type.Field("Name", &PowerupData::Name);
        type.Field("Percentage", &PowerupData::Percentage);
        type.Field("Duration", &PowerupData::Duration);
        type.Field("Damage", &PowerupData::Damage);
        type.Field("PercentagePrice", &PowerupData::PercentagePrice);
        type.Field("DurationPrice", &PowerupData::DurationPrice);
        type.Field("DamagePrice", &PowerupData::DamagePrice);
    }
};

} // namespace Game::PowerupSystem
