/*
 * Answers what the base's card shows: the picture comes from the asset, the numbers from the
 * current stats row, and a null source gives null or 0.
 */
#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"

namespace Game::UpgradeSystem {

Engine::UI::Sprite* UpgradableBaseBehaviour::GetBaseSprite() const {
    const auto* asset = AssetOf();
    return asset ? asset->BaseImage.Get() : nullptr;
}

float UpgradableBaseBehaviour::GetMaxHealth() const {
    const auto* stats = CurrentStats();
    return stats ? stats->MaxHealth : 0.0f;
}

float UpgradableBaseBehaviour::GetRegen() const {
    const auto* stats = CurrentStats();
    return stats ? stats->HealOverTimeAmount : 0.0f;
}

} // namespace Game::UpgradeSystem
