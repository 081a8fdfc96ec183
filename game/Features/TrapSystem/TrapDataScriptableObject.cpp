/*
 * Writes a trap's level and unlock state to its progress record and restores them from it,
 * creating the record from the asset's own values when a load finds none.
 */
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"

#include "game/Features/TrapSystem/SerializableTrapData.h"

namespace Game::Features::TrapSystem::Src {

void TrapDataScriptableObject::SaveData() {
    WriteProgress(kFolder, SerializableTrapData{Guid().ToString(), PersistentIndexInProperties, Unlocked});
}

void TrapDataScriptableObject::LoadData() {
    if (const auto saved = ReadProgress<SerializableTrapData>(kFolder)) {
        // A trap's levels are the ones its template authors.
        PersistentIndexInProperties =
            Prefab ? SavedLevelIn(Prefab.Prototype().LevelUpEventDictionary, "Prefab's LevelUpEventDictionary",
                                  saved->PersistentIndexInProperties)
                   : saved->PersistentIndexInProperties;
        Unlocked = saved->Unlocked;
        return;
    }
    WarnSaveFileNotFound();
    Unlocked = IsUnlockedByDefault;
    // Once this record exists, later loads take Unlocked from it, and IsUnlockedByDefault no
    // longer has a say.
    SaveData();
}

} // namespace Game::Features::TrapSystem::Src
