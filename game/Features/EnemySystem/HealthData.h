#pragma once
#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::EnemySystem::Src {

/// An enemy's health: what it has left and what it started with. A plain value.
struct HealthData {
    /// Health left; the enemy is dead at 0 or below.
    float Health = 0.0f;
    /// Health at full strength: the authored starting health.
    float MaxHealth = 0.0f;

    /// Health as a share of full strength, clamped to 0..1 (0 when MaxHealth is 0).
    float NormalizedHealth() const;

    bool operator==(const HealthData&) const = default;
};

/// The fields designers write for an enemy's health.
void Describe(Engine::Serialization::TypeBuilder<HealthData>& type);

} // namespace Game::Features::EnemySystem::Src
