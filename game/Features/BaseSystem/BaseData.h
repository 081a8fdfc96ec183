#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/Features/BaseSystem/BaseStats.h"
#include "game/GeneralComponents/GuidScriptableObject.h"

namespace Game::Features::BaseSystem::Src {

/// The player's base in a level: its template, its stats per level and the level reached, saved
/// in "Bases/<guid>.json".
class BaseData : public GuidScriptableObject {
public:
    /// The base's template.
    Engine::Serialization::TemplateRef<> Prefab;
    /// Level index to that level's stats; entry k's price buys level k.
    std::map<std::int32_t, BaseStats> BaseStatsMap;
    /// The picture of the base's card.
    Engine::Ref<Engine::UI::Sprite> BaseImage;

    void SaveData() override;
    /// A missing file starts again from level 0; a saved level BaseStatsMap lacks loads as the
    /// nearest one it has.
    void LoadData() override;

    /// Whether `level` is the top one: the table has no entry for the level after it.
    bool IsLevelMaxed(std::int32_t level) const { return Game::Main::IsTopLevel(BaseStatsMap, level); }

    static void Describe(Engine::Serialization::TypeBuilder<BaseData>& type) {
        type.Field("PersistentIndexInProperties", &BaseData::PersistentIndexInProperties).Min(0);
        type.Field("Prefab", &BaseData::Prefab);
        type.Field("BaseStatsMap", &BaseData::BaseStatsMap);
        type.Field("BaseImage", &BaseData::BaseImage);
        // A missing progress file starts again from level 0.
        type.Warn("BaseStatsMap", [](const BaseData& base) { return LevelTableGap(base.BaseStatsMap, 0); });
    }

    static constexpr std::string_view kFolder = "Bases";
};

} // namespace Game::Features::BaseSystem::Src
