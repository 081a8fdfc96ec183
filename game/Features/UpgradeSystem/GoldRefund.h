#pragma once
#include "game/Features/CurrencySystem/CoinManager.h"

namespace Game::UpgradeSystem {

/// Gives back exactly `amount` gold taken by a purchase that was then undone: no coin multiplier,
/// and the gold event and label report the restored balance as the charge reported the lower one.
inline void RefundGold(CurrencySystem::CoinManager& coinManager, int amount) {
    coinManager.AddGoldCoins_WithoutUIUpdate_WithoutMultiplier(amount);
    coinManager.UpdateGoldCoinsLabel(coinManager.GameData().GoldCoins);
}

} // namespace Game::UpgradeSystem
