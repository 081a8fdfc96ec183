#pragma once

namespace Game {

/// The object layers the game names in the engine's one layer table. Documents give layers by
/// number, so these slots are fixed: an enemy template's "layer" is kEnemy.
struct GameLayers {
    /// Enemies' bodies: what the hero's targeting looks for.
    static constexpr int kEnemy = 8;
    /// Coins flying to the counter: drawn by an overlay camera over everything else.
    static constexpr int kCoinOnTop = 9;

    /// Names the game's slots in Engine::Layers (once at start-up, before any document is read).
    static void NameLayers();
};

} // namespace Game
