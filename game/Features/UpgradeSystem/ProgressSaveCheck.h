#pragma once
#include <string_view>

#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DB/Local/SaveTogether.h"
#include "game/GeneralComponents/GuidScriptableObject.h"

namespace Game::UpgradeSystem {

/// Whether the save that `change` ("The forced upgrade") just made of `asset` reached its progress
/// file; when it did not, logs that the change was undone. The save itself has already logged why.
bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view change);

/// Lands a purchase: `purchase` holds the progress `change` ("The upgrade") just saved of `asset`;
/// the record, with the gold the purchase cost, is saved into it too, and the two are committed as
/// one change. Answers whether they landed; when they did not (or one of them was refused before
/// it reached the group), nothing is written and the change is logged as undone.
bool LandPurchase(DB::SaveTogether& purchase, const GuidScriptableObject& asset,
                  const CurrencySystem::CoinManager& coinManager, std::string_view change);

} // namespace Game::UpgradeSystem
