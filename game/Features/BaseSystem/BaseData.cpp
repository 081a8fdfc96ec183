/*
 * Reads and writes the level a base has reached, in a progress file under its GUID; when nothing
 * can be read, level 0 is set and written straight away.
 */
#include "game/Features/BaseSystem/BaseData.h"

#include "game/Features/BaseSystem/SerializableBaseData.h"

namespace Game::Features::BaseSystem::Src {

void BaseData::SaveData() { WriteProgress(kFolder, SerializableBaseData{Guid().ToString(), PersistentIndexInProperties}); }

void BaseData::LoadData() {
    if (const auto saved = ReadProgress<SerializableBaseData>(kFolder)) {
        PersistentIndexInProperties = SavedLevelIn(BaseStatsMap, "BaseStatsMap", saved->PersistentIndexInProperties);
        return;
    }
    PersistentIndexInProperties = 0;
    WarnSaveFileNotFound();
    SaveData();
}

} // namespace Game::Features::BaseSystem::Src
