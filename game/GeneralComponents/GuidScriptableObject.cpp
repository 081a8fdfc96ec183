/*
 * Stores and restores an asset's progress as one JSON file named by its GUID. The templates in the
 * header turn a record into text, or pass its type description and address, and the functions here
 * do the file work. A damaged file is moved aside on reading; if that fails, _saveBlocked makes
 * later writes refuse, so the player's only copy is not overwritten.
 */
#include "game/GeneralComponents/GuidScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "game/Features/DB/Local/FileManager.h"
#include "game/GeneralComponents/ProgressRecord.h"

namespace {

using Engine::IO::Files;

constexpr std::string_view kDamagedSuffix = ".damaged";

} // namespace

std::filesystem::path GuidScriptableObject::ProgressFileName(std::string_view folder) const {
    // The name comes only from the parsed GUID, never from authored text, so it cannot leave the folder.
    return std::filesystem::path(folder) / (Guid().ToString() + ".json");
}

std::filesystem::path GuidScriptableObject::ProgressFilePath(std::string_view folder) const {
    // The full path serves existence checks, reading and messages; writing passes the relative
    // name to FileManager instead.
    return Engine::IO::DataFolder::Path() / ProgressFileName(folder);
}

void GuidScriptableObject::WarnSaveFileNotFound() const {
    Engine::Log::Warning("Save file not found for " + Guid().ToString() + ". Creating a new one with default values.");
}

void GuidScriptableObject::WarnLevelOutsideTable(std::string_view tableName, std::int32_t saved, std::int32_t nearest) const {
    // With levels 1 to 10 in the table and 12 saved, this reports 12 as played at level 10. It
    // only logs; SavedLevelIn returns the replacement.
    Engine::Log::Warning("Progress of " + Guid().ToString() + ": the saved level " + std::to_string(saved) + " is not in " +
                         AssetPath() + "'s " + std::string(tableName) + "; it is played as level " +
                         std::to_string(nearest) + ", the nearest there.");
}

void GuidScriptableObject::WriteProgressText(std::string_view folder, const std::string& text) const {
    const std::filesystem::path file = ProgressFilePath(folder);
    // Cleared first, so the early return below also counts as a failed save.
    _lastSaveSucceeded = false;
    if (_saveBlocked) {
        Engine::Log::Error("Progress of " + Guid().ToString() + " was not saved: " + file.string() +
                           " holds damaged progress that could not be kept aside.");
        return;
    }
    const Engine::IO::IoResult written = Game::DB::FileManager::Save(ProgressFileName(folder).string(), text);
    _lastSaveSucceeded = written.Ok();
    if (!written.Ok())
        Engine::Log::Error("Progress of " + Guid().ToString() + " was not saved to " + file.string() + ": " + written.Message());
}

// Returns true only when the record was fully decoded. After false the record may be partly
// filled, and ReadProgress discards it.
bool GuidScriptableObject::ReadProgressInto(std::string_view folder, const Engine::Serialization::TypeInfo& type, void* record) {
    // Each read judges the file afresh, so a block left by an earlier read does not outlast it.
    _saveBlocked = false;
    const std::filesystem::path file = ProgressFilePath(folder);
    // A missing file is not damage: nothing is logged here and saving stays allowed.
    if (!Files::Exists(file)) return false;
    const auto text = Files::ReadText(file);
    // An empty string means success; any other text is the reason, worded to fit into the log
    // sentence.
    const std::string damage = text.Ok() ? DecodeProgressRecord(text.value, file.string(), type, record)
                                         : "it could not be read (" + text.result.Message() + ")";
    if (damage.empty()) return true;
    KeepDamagedFileAside(file, damage);
    return false;
}

void GuidScriptableObject::KeepDamagedFileAside(const std::filesystem::path& file, const std::string& damage) {
    const std::string start = "Progress file " + file.string() + " could not be loaded: " + damage + ". ";
    const auto kept = Files::KeepAside(file, kDamagedSuffix);
    // Once the file is moved, its name is free and the next save can write default progress there.
    if (kept.Ok()) {
        Engine::Log::Error(start + "It was kept as " + kept.value.string() + " and default progress is used.");
        return;
    }
    _saveBlocked = true;
    Engine::Log::Error(start + "It could not be kept aside (" + kept.result.Message() +
                       "), so default progress is used and not saved over it.");
}
