#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/BaseSystem/BaseStats.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/UpgradeSystem/PermanentUpgrade.h"

namespace Game::UpgradeSystem {

/// How the permanent upgrade rules reach the base.
struct BaseUpgradeTraits {
    using Manager = Features::BaseSystem::Src::BaseManager;
    using Asset = Features::BaseSystem::Src::BaseData;
    using Stats = Features::BaseSystem::Src::BaseStats;
    static Asset* AssetOf(const Manager& manager) { return manager.BaseData(); }
    static const std::map<std::int32_t, Stats>& StatsMap(const Asset& asset) { return asset.BaseStatsMap; }
    static constexpr const char* kStatsMapName = "BaseStatsMap";
};

/// The base's upgrade adapter, built by the upgrade panel: the base's level is bought with gold
/// between levels. Building it changes nothing: the level load puts the base at its saved level.
class UpgradableBaseBehaviour : public PermanentUpgrade<BaseUpgradeTraits> {
public:
    /// Reads the saved index of the manager's base data.
    UpgradableBaseBehaviour(Features::BaseSystem::Src::BaseManager& baseManager, CurrencySystem::CoinManager& coinManager)
        : PermanentUpgrade(baseManager, coinManager) {}

    using PermanentUpgrade::ForcedDowngrade;
    using PermanentUpgrade::ForcedUpgrade;
    using PermanentUpgrade::IsLevel0;

    /// The card's picture (BaseData.BaseImage); null before any level data.
    Engine::UI::Sprite* GetBaseSprite() const;
    /// MaxHealth at the saved index (0, logged, when the table lacks it).
    float GetMaxHealth() const;
    /// HealOverTimeAmount at the saved index (0, logged, when the table lacks it).
    float GetRegen() const;
};

} // namespace Game::UpgradeSystem
