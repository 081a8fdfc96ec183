#pragma once
#include <cstdint>

#include "game/Features/DB/Local/CoinMultiplierType.h"

namespace Game::DB {

/// The player's progress between runs, saved as "GameData.json". A record made without the loader
/// holds 0 and false everywhere; NewPlayer() is what a first start gets.
struct GameData {
    std::int32_t CurrentTimeline = 0; // index of the current age
    std::int32_t CurrentLevel = 0;    // index of the current level within that age
    std::int32_t Gems = 0;
    std::int32_t GoldCoins = 0;
    std::int32_t SilverCoins = 0;
    DB::CoinMultiplierType CoinMultiplierType = DB::CoinMultiplierType::None;
    bool TutorialPlayed = false;
    bool EvolveTutorialPlayed = false;
    bool FreeSkip = false; // the next evolve to a new age costs nothing

    /// The record a player starts with: the first level of the first age, 10 gems, 20 gold, 20 silver.
    static GameData NewPlayer();

    bool operator==(const GameData&) const = default;
};

} // namespace Game::DB
