#include "game/Features/UpgradeSystem/ProgressSaveCheck.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/serialization/Json.h"

namespace Game::UpgradeSystem {

namespace {

/// Whether `file` is a progress record with `index` (and `unlocked`, when given).
bool FileHolds(const std::filesystem::path& file, std::int32_t index, std::optional<bool> unlocked) {
    const auto text = Engine::IO::Files::ReadText(file);
    if (!text.Ok()) return false;
    Engine::Serialization::LoadErrors errors;
    const auto json = Engine::Serialization::ParseJsonText(text.value, file.string(), errors);
    if (!json || !json->is_object()) return false;
    const auto saved = json->find("PersistentIndexInProperties");
    if (saved == json->end() || !saved->is_number_integer() || saved->get<std::int64_t>() != index) return false;
    if (!unlocked) return true;
    const auto flag = json->find("Unlocked");
    return flag != json->end() && flag->is_boolean() && flag->get<bool>() == *unlocked;
}

} // namespace

bool ConfirmProgressSaved(const GuidScriptableObject& asset, std::string_view folder, std::string_view change,
                          std::optional<bool> unlocked) {
    // The same place the asset writes to: "<data folder>/<kind folder>/<guid>.json".
    const std::filesystem::path file = Engine::IO::DataFolder::Path() / folder / (asset.Guid().ToString() + ".json");
    if (FileHolds(file, asset.PersistentIndexInProperties, unlocked)) return true;
    Engine::Log::Error(std::string(change) + " of " + asset.AssetPath() +
                       " was undone and nothing was charged: its progress could not be saved to " + file.string() + ".");
    return false;
}

} // namespace Game::UpgradeSystem
