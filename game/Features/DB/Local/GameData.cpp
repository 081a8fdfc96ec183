/*
 * Sets the starting balances on top of GameData's zero and false defaults.
 */
#include "game/Features/DB/Local/GameData.h"

namespace Game::DB {

GameData GameData::NewPlayer() {
    GameData data;
    data.Gems = 10;
    data.GoldCoins = 20;
    data.SilverCoins = 20;
    return data;
}

} // namespace Game::DB
