#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/Features/DB/Local/GameData.h"

namespace Game::DB {

/// What a saved text holds: a record, nothing at all (an empty text), or a damaged record.
struct GameDataReadResult {
    std::optional<GameData> record;
    /// Why a text that is not empty is not a record, as a clause ("it is not valid JSON"); empty otherwise.
    std::string damage;
};

/// The text form of the player record: one JSON object with no white space whose keys are the
/// record's fields in declared order.
class GameDataJson {
public:
    GameDataJson() = delete;

    static std::string Write(const GameData& data);
    /// Reads leniently: a missing key leaves its field 0 or false, unknown keys are ignored. A known
    /// key with a value of the wrong type makes the text damaged; a coin multiplier outside the known
    /// ones loads as None with a warning. A text nested deeper than Engine::IO::kMaxJsonNesting is
    /// damaged without being parsed.
    static GameDataReadResult Read(std::string_view text);
};

} // namespace Game::DB
