#pragma once
#include <cstdint>

#include "engine/serialization/TypeBuilder.h"

/// What reaching one level of an upgradable thing costs; the first field of every stats record.
struct PriceData {
    std::int32_t SilverCoinPrice = 0;
    /// The gold charged for going from the level before to this one.
    std::int32_t GoldCoinPrice = 0;

    bool operator==(const PriceData&) const = default;
};

/// The fields designers write for a price.
inline void Describe(Engine::Serialization::TypeBuilder<PriceData>& type) {
    type.Field("SilverCoinPrice", &PriceData::SilverCoinPrice).Min(0);
    type.Field("GoldCoinPrice", &PriceData::GoldCoinPrice).Min(0);
}
