/*
 * Saves and restores the hero asset's level index and looks up the damage of a level in its stats
 * table.
 */
#include "game/Features/HeroSystem/HeroData.h"

#include "engine/core/Log.h"
#include "game/Features/HeroSystem/SerializableHeroData.h"

void HeroData::SaveData() {
    WriteProgress(kFolder, Game::HeroSystem::SerializableHeroData{Guid().ToString(), PersistentIndexInProperties});
}

void HeroData::LoadData() {
    if (const auto saved = ReadProgress<Game::HeroSystem::SerializableHeroData>(kFolder)) {
        PersistentIndexInProperties = SavedLevelIn(HeroStatsMap, "HeroStatsMap", saved->PersistentIndexInProperties);
        return;
    }
    WarnSaveFileNotFound();
    // Writes the level already in the asset, with no reset to 0 first, so that the next load can
    // find a file.
    SaveData();
}

float HeroData::GetDamage(std::int32_t levelIndex) const {
    const auto found = HeroStatsMap.find(levelIndex);
    if (found != HeroStatsMap.end()) return found->second.Damage;
    Engine::Log::Error(AssetPath() + ": HeroStatsMap has no level " + std::to_string(levelIndex) + "; the hero deals no damage.");
    return 0.0f;
}
