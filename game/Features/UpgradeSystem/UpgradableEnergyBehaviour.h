#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/EnergySystem/EnergyStats.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UpgradeSystem/PermanentUpgrade.h"

namespace Game::UpgradeSystem {

/// How the permanent upgrade rules reach the energy supply.
struct EnergyUpgradeTraits {
    using Manager = Features::EnergySystem::EnergyManager;
    using Asset = Features::EnergySystem::EnergyData;
    using Stats = Features::EnergySystem::EnergyStats;
    static Asset* AssetOf(const Manager& manager) { return manager.EnergyData(); }
    static const std::map<std::int32_t, Stats>& StatsMap(const Asset& asset) { return asset.EnergyStatsMap; }
    static constexpr const char* kStatsMapName = "EnergyStatsMap";
};

/// The energy supply's upgrade adapter, built by the upgrade panel: the supply's level (its fill
/// rate) is bought with gold between levels. Building it changes nothing: the level load puts the
/// supply at its saved level.
class UpgradableEnergyBehaviour : public PermanentUpgrade<EnergyUpgradeTraits> {
public:
    /// Reads the saved index of the manager's energy data.
    UpgradableEnergyBehaviour(Features::EnergySystem::EnergyManager& energyManager, CurrencySystem::CoinManager& coinManager)
        : PermanentUpgrade(energyManager, coinManager) {}

    using PermanentUpgrade::ForcedDowngrade;
    using PermanentUpgrade::ForcedUpgrade;
    using PermanentUpgrade::IsLevel0;

    /// The card's picture (EnergyData.EnergyImage); null before any level data.
    Engine::UI::Sprite* GetBaseSprite() const;
    /// RegenMultiplier at the saved index (0, logged, when the table lacks it).
    float GetRegen() const;
};

} // namespace Game::UpgradeSystem
