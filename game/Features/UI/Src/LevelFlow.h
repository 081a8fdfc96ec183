#pragma once

namespace Game::DB {
class LocalDB;
}

namespace Game::UISystem::LevelFlow {

/// Leaves the level for the menus, with the record's level loaded again behind them.
void ReturnToMenu(const DB::LocalDB* localDB);
/// Plays the record's level again from its start: the lane cleared, the level loaded afresh (the
/// base whole, the traps at their saved levels), then started. A start is reported by the play
/// button only, so a replay is not.
void Replay(const DB::LocalDB* localDB);

} // namespace Game::UISystem::LevelFlow
