/*
 * Supplies the hero card's picture and combat numbers. The picture needs just the asset, while
 * each number fetches the current stats row afresh, so it follows a level change; a null source
 * gives null or 0.
 */
#include "game/Features/UpgradeSystem/UpgradableHeroBehaviour.h"

namespace Game::UpgradeSystem {

Engine::UI::Sprite* UpgradableHeroBehaviour::GetHeroSprite() const {
    const auto* asset = AssetOf();
    return asset ? asset->HeroImage.Get() : nullptr;
}

int UpgradableHeroBehaviour::GetTargetCount() const {
    const auto* stats = CurrentStats();
    return stats ? stats->TargetCount : 0;
}

float UpgradableHeroBehaviour::GetRange() const {
    const auto* stats = CurrentStats();
    return stats ? stats->AttackRange : 0.0f;
}

float UpgradableHeroBehaviour::GetDamage() const {
    const auto* stats = CurrentStats();
    return stats ? stats->Damage : 0.0f;
}

} // namespace Game::UpgradeSystem
