#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/Main/LevelIndex.h"

/// Base of every data asset whose progress outlives the run. The asset's GUID (its document's
/// "guid") names its progress file, "<kind folder>/<guid>.json" in the persistent data folder.
class GuidScriptableObject : public Engine::Serialization::DataAsset {
public:
    /// The asset's identity, fixed when its document was made.
    const Engine::Serialization::Guid& Guid() const { return AssetGuid(); }

    /// Writes the asset's progress file, creating the kind's folder when missing (inside an open
    /// Game::DB::SaveTogether, the text is held there). A failure is logged and the progress stays
    /// in memory.
    virtual void SaveData() = 0;
    /// Reads the progress file into the asset; a missing, empty or damaged one gives the kind's
    /// default progress and a new file (a damaged one is kept aside first).
    virtual void LoadData() = 0;

    /// The level index reached: a key of the asset's per-level table.
    std::int32_t PersistentIndexInProperties = 0;

    /// Whether the last write of the progress file reached the disk, or the open Game::DB::SaveTogether
    /// that holds it (false before any write).
    bool LastSaveSucceeded() const { return _lastSaveSucceeded; }

protected:
    /// The progress file of this asset in `folder` (one of the kind folders), relative to the data
    /// folder and in it.
    std::filesystem::path ProgressFileName(std::string_view folder) const;
    std::filesystem::path ProgressFilePath(std::string_view folder) const;

    /// Writes `record` as one JSON object, its fields in declared order, with no white space.
    template <class Record>
    void WriteProgress(std::string_view folder, const Record& record) const {
        WriteProgressText(folder, Engine::Serialization::EncodeFields(Engine::Serialization::TypeOf<Record>(), &record).dump());
    }

    /// The record held by the progress file, or nothing when there is none worth reading: the file
    /// is missing, empty, unreadable or damaged (logged and kept aside as "<file>.damaged").
    template <class Record>
    std::optional<Record> ReadProgress(std::string_view folder) {
        Record record{};
        if (!ReadProgressInto(folder, Engine::Serialization::TypeOf<Record>(), &record)) return std::nullopt;
        return record;
    }

    /// Logs that the file was not found and that defaults are being written.
    void WarnSaveFileNotFound() const;

    /// The saved `level` when `table` (named `tableName` in the warning) has it; otherwise the
    /// nearest level it has, with a warning naming the asset. An empty table keeps `level`.
    template <class Value>
    std::int32_t SavedLevelIn(const std::map<std::int32_t, Value>& table, std::string_view tableName,
                              std::int32_t level) const {
        const std::int32_t nearest = Game::Main::NearestLevel(table, level);
        if (nearest != level) WarnLevelOutsideTable(tableName, level, nearest);
        return nearest;
    }

    /// What a per-level table lacks for a player who starts at level `start` and goes up one level
    /// at a time: the start itself, or a level below the table's last, above which nothing is
    /// reached. Empty when every level from `start` to the last is there. For load warnings.
    template <class Stats>
    static std::string LevelTableGap(const std::map<std::int32_t, Stats>& table, std::int32_t start) {
        if (!table.contains(start)) return "has no level " + std::to_string(start) + ", the level a new player starts at";
        std::int64_t expected = start;
        for (auto it = table.find(start); it != table.end(); ++it, ++expected)
            if (it->first != expected)
                return "has no level " + std::to_string(expected) + ", so the levels above it are never reached";
        return {};
    }

private:
    void WarnLevelOutsideTable(std::string_view tableName, std::int32_t saved, std::int32_t nearest) const;
    void WriteProgressText(std::string_view folder, const std::string& text) const;
    bool ReadProgressInto(std::string_view folder, const Engine::Serialization::TypeInfo& type, void* record);
    void KeepDamagedFileAside(const std::filesystem::path& file, const std::string& damage);

    // Set while a damaged progress file could not be moved aside: saving would destroy it.
    bool _saveBlocked = false;
    mutable bool _lastSaveSucceeded = false;
};
