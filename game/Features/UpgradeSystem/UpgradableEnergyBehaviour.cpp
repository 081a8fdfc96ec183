/*
 * Answers the energy card's picture from the asset and its fill multiplier from the table entry at
 * the adapter's saved index.
 */
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"

namespace Game::UpgradeSystem {

std::string UpgradableEnergyBehaviour::GetBaseSprite() const {
    const auto* asset = AssetOf();
    return asset ? asset->EnergyImage : std::string();
}

float UpgradableEnergyBehaviour::GetRegen() const {
    const auto* stats = CurrentStats();
    return stats ? stats->RegenMultiplier : 0.0f;
}

} // namespace Game::UpgradeSystem
