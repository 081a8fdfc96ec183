/*
 * Reads the energy card's picture from the asset and its regen from the current stats row; a null
 * source gives null or 0.
 */
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"

namespace Game::UpgradeSystem {

Engine::UI::Sprite* UpgradableEnergyBehaviour::GetBaseSprite() const {
    const auto* asset = AssetOf();
    return asset ? asset->EnergyImage.Get() : nullptr;
}

float UpgradableEnergyBehaviour::GetRegen() const {
    const auto* stats = CurrentStats();
    return stats ? stats->RegenMultiplier : 0.0f;
}

} // namespace Game::UpgradeSystem
