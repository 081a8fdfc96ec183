/*
 * Gives the game's two fixed layer slots their names in the engine's table.
 */
#include "game/GameLayers.h"

#include "engine/core/Layers.h"

namespace Game {

void GameLayers::NameLayers() {
    Engine::Layers::SetLayerName(kEnemy, "Enemy");
    Engine::Layers::SetLayerName(kCoinOnTop, "CoinOnTop");
}

} // namespace Game
