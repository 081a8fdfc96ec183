#include "game/Features/UpgradeSystem/ProgressSaveCheck.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::UpgradeSystem {

namespace {

void LogUndone(const GuidScriptableObject& asset, std::string_view change, std::string_view what) {
    Engine::Log::Error(std::string(change) + " of " + asset.AssetPath() + " was undone and nothing was charged: " +
                       std::string(what) + " could not be saved.");
}

} // namespace

bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view change) {
    if (asset.LastSaveSucceeded()) return true;
    LogUndone(asset, change, "its progress");
    return false;
}

bool LandPurchase(DB::SaveTogether& purchase, const GuidScriptableObject& asset,
                  const CurrencySystem::CoinManager& coinManager, std::string_view change) {
    // A save refused on its way into the group (a damaged file kept in place) must not let the
    // other half land alone.
    const bool held = asset.LastSaveSucceeded() && coinManager.SaveRecord();
    if (held && purchase.Commit()) return true;
    purchase.Drop();
    LogUndone(asset, change, "it and the gold it cost");
    return false;
}

} // namespace Game::UpgradeSystem
