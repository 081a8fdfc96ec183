#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/io/IoResult.h"
#include "game/Features/DB/Local/GameData.h"

namespace Game::DB {

/// Owns the run's one player record: start-up loads it, every feature changes that same object in
/// place, and whoever completes a step of progress asks for it to be saved.
class LocalDB : public Engine::Component {
public:
    /// The run's record, shared by every consumer; null until LoadGameData.
    const std::shared_ptr<DB::GameData>& GameData() const { return _gameData; }

    /// Finishes a group of saves a crash cut short (see Engine::IO::FileGroup), then loads
    /// "GameData.json"; an empty or unreadable file gives a new player's record. A damaged file is
    /// moved aside first so that no later save overwrites it. Never writes the record itself.
    void LoadGameData();
    /// Writes the record to "GameData.json" and answers whether it landed. A failed save is logged
    /// and the record stays as it is.
    bool SaveGameData();
    /// Saves the record.
    void Dispose();

    /// Deletes "GameData.json" when it exists; the record in memory is untouched.
    static Engine::IO::IoResult Clear();
    /// Deletes the progress-file folders with all they hold, skipping missing ones. A folder that
    /// cannot be removed is logged ("Failed to remove folder at ...") and the others are still
    /// removed; answers the first failure.
    static Engine::IO::IoResult RemoveDirectories();
    /// Does nothing: trap progress goes with the "Traps" folder in RemoveDirectories.
    static void ClearTrapData();

private:
    void KeepDamagedFileAside(const std::string& damage);

    static constexpr std::string_view _gameDataFileName = "GameData.json";
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    std::shared_ptr<DB::GameData> _gameData;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool _saveBlocked = false;
};

} // namespace Game::DB
