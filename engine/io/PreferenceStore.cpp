/*
 * Holds named integers in a map and mirrors them to a JSON file. The constructor loads the file
 * once; from then on lookups read only the map, and a change updates the map first and then
 * rewrites the whole file through Save. Loading is all or nothing: text that fails a check in
 * Parse leaves the map empty and the file is moved aside. If that move fails, _canSave turns
 * writing off for this object while reads and changes carry on in memory.
 */
#include "engine/io/PreferenceStore.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonInt32.h"
#include "engine/io/JsonNesting.h"

namespace Engine::IO {
namespace {

using Values = std::map<std::string, int, std::less<>>;

/// The values a saved text holds, or why it holds none (`damage`).
struct ParsedValues {
    Values values;
    std::string damage;
};

ParsedValues Parse(const std::string& text) {
    if (NestsTooDeep(text)) return {{}, TooDeepReason()};
    // The last two arguments mean no callback and no exceptions, so a syntax error comes back as a
    // discarded value.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return {{}, "it is not valid JSON"};
    if (!document.is_object()) return {{}, "it is not a JSON object"};
    ParsedValues parsed;
    for (const auto& [key, value] : document.items()) {
        const std::optional<int> number = JsonInt32(value);
        // One bad entry rejects the whole document: {"a": 1, "b": 2.5} yields no values, not even
        // a.
        if (!number) return {{}, "\"" + key + "\" is not a 32-bit integer"};
        parsed.values.emplace(key, *number);
    }
    return parsed;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

PreferenceStore PreferenceStore::OpenInDataFolder() { return PreferenceStore(DataFolder::Path() / kFileName); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = _values.find(key);
    return found == _values.end() ? defaultValue : found->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    Save();
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    Save();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    Save();
}

void PreferenceStore::Load() {
    if (!Files::Exists(_file)) return;
    const IoValue<std::string> read = Files::ReadText(_file);
    std::string damage;
    if (!read.Ok()) {
        damage = "it could not be read (" + read.result.Message() + ")";
    } else if (read.value.empty()) {
        // An empty file counts as an empty store rather than damage, so it stays in place and the
        // next save replaces it.
        return;
    } else {
        ParsedValues parsed = Parse(read.value);
        if (parsed.damage.empty()) {
            _values = std::move(parsed.values);
            return;
        }
        damage = std::move(parsed.damage);
    }

    const std::string start = "Preferences at " + _file.string() + " could not be loaded: " + damage + ". ";
    const IoValue<std::filesystem::path> kept = Files::KeepAside(_file, kDamagedSuffix);
    if (kept.Ok()) {
        Log::Warning(start + "It was kept as " + kept.value.string() + " and the preferences start empty.");
        return;
    }
    _canSave = false;
    Log::Warning(start + "It could not be kept aside (" + kept.result.Message() +
                 "), so the preferences start empty and are not saved this run.");
}

void PreferenceStore::Save() const {
    if (!_canSave) return;
    // A bare file name has no parent path, hence no directory to create. A failure here skips the
    // write, and its message is the one logged.
    IoResult saved = _file.has_parent_path() ? Files::CreateDirectories(_file.parent_path()) : IoResult::Success();
    if (saved.Ok()) saved = Files::WriteTextAtomic(_file, nlohmann::json(_values).dump(2));
    if (!saved.Ok())
        Log::Warning("Preferences could not be saved to " + _file.string() + ": " + saved.Message() +
                     ". The change lasts for this run only.");
}

} // namespace Engine::IO
