#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/UpgradeSystem/UpgradeResult.h"

namespace Game::UpgradeSystem {

/// One trap's upgrade adapter, built by the upgrade panel: the trap is unlocked for good with
/// gold, and during a level raised with energy. A level bought with energy is never saved: it lasts
/// until the next level load builds the trap again at its saved level. Building an adapter changes
/// nothing. Once the trap is gone (a new level's traps replaced it) the queries answer "nothing"
/// and every purchase refuses with Error.
class UpgradableTrapBehaviour {
public:
    using TrapBehaviour = Features::TrapSystem::Src::TrapBehaviour;

    /// Reads whether the trap is unlocked and its saved index.
    UpgradableTrapBehaviour(TrapBehaviour& trapBehaviour, CurrencySystem::CoinManager& coinManager,
                            Features::EnergySystem::EnergyManager& energyManager);

    /// The trap's current in-level level.
    int Level() const;
    /// The asset's Unlocked flag.
    bool IsUnlocked() const;
    /// The trap's own test: no level event is authored for the level after its current one.
    bool IsLevelMaxed() const;
    /// The gold price of unlocking (UnlockPrice); -1 once the trap is gone.
    int GetPrice() const;
    /// The energy price of each in-level upgrade (EnergyPrice); -1 once the trap is gone.
    int GetEnergy() const;
    /// The asset's Name.
    std::string GetName() const;
    /// The asset's Image; the card shows the same picture locked, unlocked and in level. Null once
    /// the trap is gone or when the asset names none.
    Engine::UI::Sprite* GetImage() const;
    Engine::UI::Sprite* GetUnlockedSprite() const { return GetImage(); }
    Engine::UI::Sprite* GetLockedSprite() const { return GetImage(); }
    /// Whether the gold balance covers UnlockPrice.
    bool CanUnlock() const;

    /// Unlocks the trap for gold: Error when it is already unlocked (nothing is charged),
    /// InsufficientCoins when the gold is short (the coin offers popup opens), else the gold is
    /// paid, the trap is unlocked at saved index 0, shown, and its progress file written.
    bool TryUnlock(UpgradeResult& upgradeResult);
    /// The next authored in-level level for energy: LevelMaxed at the top, InsufficientEnergy when
    /// the count is below EnergyPrice, else the energy is spent and the trap levels up (not saved).
    bool TryUpgrade(UpgradeResult& upgradeResult);
    /// One level past the top for energy (the trap's moving parts speed up); no maximum test.
    bool ForceUpgrade(UpgradeResult& upgradeResult);
    /// One level past the top, free of charge.
    void ForceUpgrade();

private:
    TrapBehaviour* Trap() const { return _trapBehaviour.Get(); }
    /// The trap's asset while the trap exists.
    Features::TrapSystem::Src::TrapDataScriptableObject* Data() const;

    Engine::Ref<TrapBehaviour> _trapBehaviour;
    CurrencySystem::CoinManager& _coinManager;
    Features::EnergySystem::EnergyManager& _energyManager;
    // -1 when the trap was locked at construction, else its saved index; raised by one on unlock.
    std::int32_t _persistentIndex = -1;
};

} // namespace Game::UpgradeSystem
