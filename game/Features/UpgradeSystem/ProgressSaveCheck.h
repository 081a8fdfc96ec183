#pragma once
#include <optional>
#include <string_view>

#include "game/GuidScriptableObject.h"

namespace Game::UpgradeSystem {

/// Whether the progress file of `asset` in its kind's `folder` now holds the asset's
/// PersistentIndexInProperties (and, when given, `unlocked`). An asset's SaveData reports a failed
/// write only in the log, so the upgrade rules read the file back before they keep a change; when
/// it does not hold the change, this logs that `change` ("The upgrade") of the asset was undone.
bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view folder, std::string_view change,
                          std::optional<bool> unlocked = std::nullopt);

} // namespace Game::UpgradeSystem
