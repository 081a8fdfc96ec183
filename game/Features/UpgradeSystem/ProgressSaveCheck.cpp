/*
 * Turns the outcome of an asset's latest save into a yes or no for the upgrade adapters.
 */
#include "game/Features/UpgradeSystem/ProgressSaveCheck.h"

#include <string>

#include "engine/core/Log.h"

namespace Game::UpgradeSystem {

bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view change) {
    if (asset.LastSaveSucceeded()) return true;
    // The caller does the undoing after this returns false.
    Engine::Log::Error(std::string(change) + " of " + asset.AssetPath() +
                       " was undone and nothing was charged: its progress could not be saved.");
    return false;
}

} // namespace Game::UpgradeSystem
