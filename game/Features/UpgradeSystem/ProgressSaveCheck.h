#pragma once
#include <string_view>

#include "game/GeneralComponents/GuidScriptableObject.h"

namespace Game::UpgradeSystem {

/// Whether the save that `change` ("The upgrade") just made of `asset` reached its progress file;
/// when it did not, logs that the change was undone. The save itself has already logged why.
bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view change);

} // namespace Game::UpgradeSystem
