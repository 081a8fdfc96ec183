#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/Features/HeroSystem/HeroStats.h"
#include "game/Features/ProjectileSystem/ProjectileScriptableObject.h"
#include "game/GeneralComponents/GuidScriptableObject.h"

/// The hero a level offers: its template, its stats per level and the level reached, saved in
/// "Heroes/<guid>.json".
class HeroData : public GuidScriptableObject {
public:
    /// The hero's template.
    Engine::Serialization::TemplateRef<> Prefab;
    /// Level index to that level's stats; entry k's price buys level k.
    std::map<std::int32_t, ::HeroStats> HeroStatsMap;
    /// The picture of the hero's card.
    Engine::Ref<Engine::UI::Sprite> HeroImage;

    /// The shots the hero fires, or null.
    const Game::Features::ProjectileSystem::Src::ProjectileScriptableObject* Projectile() const { return _projectile.Get(); }

    void SaveData() override;
    /// A missing file keeps the level the asset holds; a saved level HeroStatsMap lacks loads as the
    /// nearest one it has.
    void LoadData() override;

    /// Whether `level` is the top one: the table has no entry for the level after it.
    bool IsLevelMaxed(std::int32_t level) const { return Game::Main::IsTopLevel(HeroStatsMap, level); }
    /// The damage at `levelIndex`; 0, with an error logged, when the table has no such level.
    float GetDamage(std::int32_t levelIndex) const;

    static void Describe(Engine::Serialization::TypeBuilder<HeroData>& type) {
        type.Field("PersistentIndexInProperties", &HeroData::PersistentIndexInProperties).Min(0);
        type.Field("Prefab", &HeroData::Prefab);
        type.Field("HeroStatsMap", &HeroData::HeroStatsMap);
        type.Field("_projectile", &HeroData::_projectile);
        type.Field("HeroImage", &HeroData::HeroImage);
        type.Warn("Prefab", [](const HeroData& hero) -> std::string { return hero.Prefab ? "" : "is not set; no hero is built"; });
        // A missing progress file keeps the level the asset holds.
        type.Warn("HeroStatsMap", [](const HeroData& hero) {
            return LevelTableGap(hero.HeroStatsMap, hero.PersistentIndexInProperties);
        });
    }

    static constexpr std::string_view kFolder = "Heroes";

private:
    Engine::Ref<Game::Features::ProjectileSystem::Src::ProjectileScriptableObject> _projectile;
};
