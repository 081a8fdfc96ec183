#include "game/Features/EnemySystem/HealthData.h"

#include <algorithm>
#include <cmath>

namespace Game::Features::EnemySystem::Src {

float HealthData::NormalizedHealth() const {
    const float ratio = Health / MaxHealth;
    // 0/0 and a NaN maximum read as empty rather than poisoning the health bar.
    if (std::isnan(ratio)) return 0.0f;
    return std::clamp(ratio, 0.0f, 1.0f);
}

void Describe(Engine::Serialization::TypeBuilder<HealthData>& type) {
    type.Field("Health", &HealthData::Health).Above(0);
    // Left out, the maximum is the starting health (the enemy copies it when it wakes).
    type.Field("MaxHealth", &HealthData::MaxHealth).Min(0);
    type.Check([](const HealthData& health) -> std::string {
        if (health.MaxHealth > 0.0f && health.Health > health.MaxHealth)
            return "Health is above MaxHealth; an enemy starts at most at full health";
        return {};
    });
}

} // namespace Game::Features::EnemySystem::Src
