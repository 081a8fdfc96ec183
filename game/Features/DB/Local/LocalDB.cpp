/*
 * Loads the player record into one shared object, saves it back through FileManager and removes
 * saved progress. LoadGameData has to come before SaveGameData, which refuses while there is no
 * record. A damaged file goes to KeepDamagedFileAside, and if it cannot be moved, _saveBlocked
 * stays set and later saves of this component refuse, so the file is left as it was. Clear and
 * RemoveDirectories touch only the disk.
 */
#include "game/Features/DB/Local/LocalDB.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileGroup.h"
#include "engine/io/Files.h"
#include "game/Features/DB/Local/FileManager.h"
#include "game/Features/DB/Local/GameDataJson.h"

namespace Game::DB {

using Engine::IO::Files;
using Engine::IO::IoResult;

namespace {
// The folders of the data assets' progress files, in the order they are removed.
constexpr std::array<std::string_view, 4> kProgressFolders = {"Heroes", "Energies", "Traps", "Bases"};
} // namespace

void LocalDB::LoadGameData() {
    // A purchase a crash cut short is finished before anything reads what it saved.
    if (IoResult finished = Engine::IO::FileGroup::Finish(Engine::IO::DataFolder::Path()); !finished.Ok())
        Engine::Log::Error("Saved files: " + finished.Message() + "; no save lands until it can be written.");
    // LoadFromFile calls back before it returns, so the lambda's reference to this local cannot
    // dangle.
    GameDataReadResult loaded;
    const bool read = FileManager::LoadFromFile(_gameDataFileName,
                                                [&loaded](const std::string& text) { loaded = GameDataJson::Read(text); });
    // An unreadable file reaches the callback as empty text and alone would look like a first
    // start. Testing the answer first is what gets it kept aside.
    if (!read) KeepDamagedFileAside("it could not be read");
    else if (!loaded.damage.empty()) KeepDamagedFileAside(loaded.damage);

    // An empty file has neither record nor damage, so it also ends here as a new player, with
    // nothing moved aside.
    const DB::GameData record = loaded.record.value_or(DB::GameData::NewPlayer());
    // Consumers may already hold the record: a second load refills the same object.
    if (_gameData) *_gameData = record;
    else _gameData = std::make_shared<DB::GameData>(record);
}

bool LocalDB::SaveGameData() {
    if (!_gameData) {
        Engine::Log::Error("Game data was not saved: no record has been loaded.");
        return false;
    }
    if (_saveBlocked) {
        Engine::Log::Error("Game data was not saved: " + FileManager::GetFullPath(_gameDataFileName) +
                           " holds a damaged record that could not be kept aside.");
        return false;
    }
    return FileManager::WriteToFile(_gameDataFileName, GameDataJson::Write(*_gameData));
}

// The answer can be dropped because SaveGameData's failures are logged before it returns.
void LocalDB::Dispose() { SaveGameData(); }

IoResult LocalDB::Clear() { return Files::DeleteFile(FileManager::GetFullPath(_gameDataFileName)); }

IoResult LocalDB::RemoveDirectories() {
    IoResult first = IoResult::Success();
    for (const std::string_view name : kProgressFolders) {
        const std::string folder = FileManager::GetFullPath(name);
        if (!Files::DirectoryExists(folder)) continue;
        if (IoResult removed = Files::DeleteDirectory(folder); !removed.Ok()) {
            Engine::Log::Error("Failed to remove folder at " + folder + ". Exception: " + removed.Message());
            // Later failures are logged but not returned: if "Energies" and "Bases" both fail, the
            // caller gets the one for "Energies".
            if (first.Ok()) first = removed;
        }
    }
    return first;
}

void LocalDB::ClearTrapData() {}

void LocalDB::KeepDamagedFileAside(const std::string& damage) {
    const std::string path = FileManager::GetFullPath(_gameDataFileName);
    // A file that could not even be created has nothing in it worth keeping.
    if (!Files::Exists(path)) return;
    const std::string start = "Game data at " + path + " could not be loaded: " + damage + ". ";
    const Engine::IO::IoValue<std::filesystem::path> kept = Files::KeepAside(path, kDamagedSuffix);
    if (kept.Ok()) {
        Engine::Log::Error(start + "It was kept as " + kept.value.string() + " and play starts with a new player record.");
        return;
    }
    _saveBlocked = true;
    Engine::Log::Error(start + "It could not be kept aside (" + kept.result.Message() +
                       "), so play starts with a new player record that is not saved over it.");
}

} // namespace Game::DB
