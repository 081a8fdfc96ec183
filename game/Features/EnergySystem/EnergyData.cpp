/*
 * Stores the energy asset's level index in its progress file and restores it, fitting a loaded
 * index to the levels the stats table has.
 */
#include "game/Features/EnergySystem/EnergyData.h"

#include "game/Features/EnergySystem/SerializableEnergyData.h"

namespace Game::Features::EnergySystem {

void EnergyData::SaveData() { WriteProgress(kFolder, SerializableEnergyData{Guid().ToString(), PersistentIndexInProperties}); }

void EnergyData::LoadData() {
    if (const auto saved = ReadProgress<SerializableEnergyData>(kFolder)) {
        PersistentIndexInProperties = SavedLevelIn(EnergyStatsMap, "EnergyStatsMap", saved->PersistentIndexInProperties);
        return;
    }
    // The reset comes before the save, so the new file starts at 0.
    PersistentIndexInProperties = 0;
    WarnSaveFileNotFound();
    SaveData();
}

} // namespace Game::Features::EnergySystem
