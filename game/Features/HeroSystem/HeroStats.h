#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"
#include "game/Features/UpgradeSystem/PriceData.h"

/// The hero at one level.
struct HeroStats {
    ::PriceData PriceData;
    float Damage = 0.0f;
    std::int32_t TargetCount = 0;
    /// World units around the hero.
    float AttackRange = 0.0f;
    /// Seconds between two looks for targets.
    float AttackCooldown = 0.0f;

    bool operator==(const HeroStats&) const = default;
};

/// The fields designers write for one hero level.
inline void Describe(Engine::Serialization::TypeBuilder<HeroStats>& type) {
    type.Field("PriceData", &HeroStats::PriceData);
    type.Field("Damage", &HeroStats::Damage).Min(0);
    type.Field("TargetCount", &HeroStats::TargetCount).Min(0);
    type.Field("AttackRange", &HeroStats::AttackRange).Min(0);
    // The attack plays at 1 / AttackCooldown: a zero cooldown, written or left out, has no rate.
    type.Field("AttackCooldown", &HeroStats::AttackCooldown).Above(0);
    type.Check([](const HeroStats& stats) -> std::string {
        return stats.AttackCooldown > 0.0f ? "" : "AttackCooldown is missing; give it a value above 0";
    });
}
