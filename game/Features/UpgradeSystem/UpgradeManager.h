#pragma once
#include <string>

#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableHeroBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradeResult.h"

namespace Game::UpgradeSystem {

/// The one door through which the cards ask for prices and perform upgrades; every operation
/// goes to the adapter it is given. Holds no state.
class UpgradeManager {
public:
    UpgradeManager() = delete;

    /// The adapter's manager's maximum test.
    static bool IsLevelMaxed(const UpgradableHeroBehaviour& upgradable) { return upgradable.IsLevelMaxed(); }
    static bool IsLevelMaxed(const UpgradableBaseBehaviour& upgradable) { return upgradable.IsLevelMaxed(); }
    static bool IsLevelMaxed(const UpgradableTrapBehaviour& upgradable) { return upgradable.IsLevelMaxed(); }
    static bool IsLevelMaxed(const UpgradableEnergyBehaviour& upgradable) { return upgradable.IsLevelMaxed(); }

    /// The gold price the card shows (-1 at the top for the hero, base and energy).
    static int GetPrice(const UpgradableHeroBehaviour& upgradable) { return upgradable.GetPrice(); }
    static int GetPrice(const UpgradableBaseBehaviour& upgradable) { return upgradable.GetPrice(); }
    static int GetPrice(const UpgradableTrapBehaviour& upgradable) { return upgradable.GetPrice(); }
    static int GetPrice(const UpgradableEnergyBehaviour& upgradable) { return upgradable.GetPrice(); }

    static std::string GetName(const UpgradableHeroBehaviour& upgradable) { return upgradable.GetName(); }
    static std::string GetName(const UpgradableBaseBehaviour& upgradable) { return upgradable.GetName(); }
    static std::string GetName(const UpgradableTrapBehaviour& upgradable) { return upgradable.GetName(); }
    static std::string GetName(const UpgradableEnergyBehaviour& upgradable) { return upgradable.GetName(); }

    /// Unlocks a trap for gold.
    static bool TryUnlock(UpgradableTrapBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.TryUnlock(upgradeResult);
    }

    /// The next level: for gold (hero, base, energy) or for energy during a level (trap).
    static bool TryUpgrade(UpgradableHeroBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.TryUpgrade(upgradeResult);
    }
    static bool TryUpgrade(UpgradableBaseBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.TryUpgrade(upgradeResult);
    }
    static bool TryUpgrade(UpgradableTrapBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.TryUpgrade(upgradeResult);
    }
    static bool TryUpgrade(UpgradableEnergyBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.TryUpgrade(upgradeResult);
    }

    /// A free level up or down for the developer cheats.
    static bool ForcedUpgrade(UpgradableBaseBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.ForcedUpgrade(upgradeResult);
    }
    static bool ForcedUpgrade(UpgradableEnergyBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.ForcedUpgrade(upgradeResult);
    }
    static bool ForcedDowngrade(UpgradableBaseBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.ForcedDowngrade(upgradeResult);
    }
    static bool ForcedDowngrade(UpgradableEnergyBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.ForcedDowngrade(upgradeResult);
    }

    /// A trap level past the top for energy; the in-level card asks for it after LevelMaxed.
    static bool TryForcedUpgrade(UpgradableTrapBehaviour& upgradable, UpgradeResult& upgradeResult) {
        return upgradable.ForceUpgrade(upgradeResult);
    }
};

} // namespace Game::UpgradeSystem
