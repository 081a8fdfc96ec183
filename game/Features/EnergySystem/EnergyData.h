#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/Features/EnergySystem/EnergyStats.h"
#include "game/GeneralComponents/GuidScriptableObject.h"

namespace Game::Features::EnergySystem {

/// The in-level energy supply of a level: its stats per level and the level reached, saved in
/// "Energies/<guid>.json".
class EnergyData : public GuidScriptableObject {
public:
    /// Level index to that level's stats; entry k's price buys level k.
    std::map<std::int32_t, EnergyStats> EnergyStatsMap;
    /// The picture of the energy supply's card.
    Engine::Ref<Engine::UI::Sprite> EnergyImage;

    void SaveData() override;
    /// A missing file starts again from level 0; a saved level EnergyStatsMap lacks loads as the
    /// nearest one it has.
    void LoadData() override;

    /// Whether `level` is the top one: the table has no entry for the level after it.
    bool IsLevelMaxed(std::int32_t level) const { return Game::Main::IsTopLevel(EnergyStatsMap, level); }

    static void Describe(Engine::Serialization::TypeBuilder<EnergyData>& type) {
        type.Field("PersistentIndexInProperties", &EnergyData::PersistentIndexInProperties).Min(0);
        type.Field("EnergyStatsMap", &EnergyData::EnergyStatsMap);
        type.Field("EnergyImage", &EnergyData::EnergyImage);
        // A missing progress file starts again from level 0.
        type.Warn("EnergyStatsMap", [](const EnergyData& energy) { return LevelTableGap(energy.EnergyStatsMap, 0); });
    }

    static constexpr std::string_view kFolder = "Energies";
};

} // namespace Game::Features::EnergySystem
