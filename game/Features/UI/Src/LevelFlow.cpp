/*
 * Leaves or repeats a level through BusSystem calls in a fixed order, with the timeline and level
 * taken from the local record.
 */
#include "game/Features/UI/Src/LevelFlow.h"

#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::UISystem::LevelFlow {

using Main::BusSystem;

namespace {

const DB::GameData* RecordOf(const DB::LocalDB* localDB) { return localDB ? localDB->GameData().get() : nullptr; }

} // namespace

void ReturnToMenu(const DB::LocalDB* localDB) {
    BusSystem::CallReturnMenu();
    // Without a record the menus still open and just the load is left out, whereas Replay then
    // does nothing at all.
    if (const DB::GameData* record = RecordOf(localDB)) BusSystem::CallLevelLoad(record->CurrentTimeline, record->CurrentLevel);
}

void Replay(const DB::LocalDB* localDB) {
    const DB::GameData* record = RecordOf(localDB);
    if (!record) return;
    // The old enemies go before the load, and the start comes last, once the level is loaded.
    BusSystem::CallDestroyAllActiveEnemies();
    BusSystem::CallLevelLoad(record->CurrentTimeline, record->CurrentLevel);
    BusSystem::CallLevelStart();
}

} // namespace Game::UISystem::LevelFlow
