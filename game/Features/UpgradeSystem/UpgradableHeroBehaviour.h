#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/HeroSystem/HeroManager.h"
#include "game/Features/HeroSystem/HeroStats.h"
#include "game/Features/UpgradeSystem/PermanentUpgrade.h"

namespace Game::UpgradeSystem {

/// How the permanent upgrade rules reach the hero.
struct HeroUpgradeTraits {
    using Manager = Features::HeroSystem::Src::HeroManager;
    using Asset = ::HeroData;
    using Stats = ::HeroStats;
    static Asset* AssetOf(const Manager& manager) { return manager.HeroData(); }
    static const std::map<std::int32_t, Stats>& StatsMap(const Asset& asset) { return asset.HeroStatsMap; }
    static constexpr const char* kStatsMapName = "HeroStatsMap";
};

/// The hero's upgrade adapter: the hero's level is bought with gold between levels. Building it
/// changes nothing: the level load puts the hero at its saved level. The game builds none while
/// the hero stays out of play.
class UpgradableHeroBehaviour : public PermanentUpgrade<HeroUpgradeTraits> {
public:
    /// Reads the saved index of the manager's hero data.
    UpgradableHeroBehaviour(Features::HeroSystem::Src::HeroManager& heroManager, CurrencySystem::CoinManager& coinManager)
        : PermanentUpgrade(heroManager, coinManager) {}

    /// The card's picture (HeroData.HeroImage); null before any level data.
    Engine::UI::Sprite* GetHeroSprite() const;
    /// TargetCount, AttackRange and Damage at the saved index (0, logged, when the table lacks it).
    int GetTargetCount() const;
    float GetRange() const;
    float GetDamage() const;
};

} // namespace Game::UpgradeSystem
