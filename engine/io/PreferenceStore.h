#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine::IO {

/// The small settings a player changes (sound on, vibration on, a prompt seen), as named integers
/// kept in one JSON object file. Every change is written at once, atomically, so a crash never
/// leaves half a file. A damaged file is moved aside, never overwritten, and the store starts empty.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    /// Opens the store kept in `file` and reads what it holds; a missing file is an empty store.
    explicit PreferenceStore(std::filesystem::path file);
    /// The store kept as kFileName in the current data folder.
    static PreferenceStore OpenInDataFolder();

    /// The value of `key`, or `defaultValue` when the store has none.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// Sets `key` and saves the store.
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    /// Removes `key` and saves the store; a missing key changes nothing.
    void DeleteKey(std::string_view key);
    /// Removes every key and saves the empty store.
    void DeleteAll();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, int, std::less<>> _values;
    // False while a damaged file that could not be moved aside still sits at _file.
    bool _canSave = true;
};

} // namespace Engine::IO
