#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/GeneralComponents/GuidScriptableObject.h"

namespace Game::Features::TrapSystem::Src {

/// One trap as the cards and the upgrade rules see it: prices, whether it starts unlocked, and the
/// progress saved in "Traps/<guid>.json". Its per-level behaviour lives on its template.
class TrapDataScriptableObject : public GuidScriptableObject {
public:
    /// Shown on the trap's cards.
    std::string Name;
    bool IsUnlockedByDefault = false;
    /// Energy spent on each in-level upgrade.
    std::int32_t EnergyPrice = 0;
    /// Gold spent on unlocking the trap.
    std::int32_t UnlockPrice = 0;
    /// The trap's template; its root carries the TrapBehaviour.
    Engine::Serialization::TemplateRef<TrapBehaviour> Prefab;
    /// The picture of the trap's cards.
    Engine::Ref<Engine::UI::Sprite> Image;
    /// Whether the player may use the trap; replaced by the progress file on every load.
    bool Unlocked = false;

    void SaveData() override;
    /// A missing file keeps the level the asset holds and locks the trap unless it is unlocked by
    /// default; a saved level the template's LevelUpEventDictionary lacks loads as the nearest one it has.
    void LoadData() override;

    static void Describe(Engine::Serialization::TypeBuilder<TrapDataScriptableObject>& type) {
        type.Field("Name", &TrapDataScriptableObject::Name);
        type.Field("IsUnlockedByDefault", &TrapDataScriptableObject::IsUnlockedByDefault);
        type.Field("EnergyPrice", &TrapDataScriptableObject::EnergyPrice).Min(0);
        type.Field("UnlockPrice", &TrapDataScriptableObject::UnlockPrice).Min(0);
        type.Field("PersistentIndexInProperties", &TrapDataScriptableObject::PersistentIndexInProperties).Min(0);
        type.Field("Prefab", &TrapDataScriptableObject::Prefab);
        type.Field("Image", &TrapDataScriptableObject::Image);
        type.Field("Unlocked", &TrapDataScriptableObject::Unlocked);
        // A missing progress file keeps the level the asset holds; each level is an event of the template's.
        type.Warn("Prefab", [](const TrapDataScriptableObject& trap) -> std::string {
            if (!trap.Prefab) return "is not set; the trap is never built";
            const std::string gap = LevelTableGap(trap.Prefab.Prototype().LevelUpEventDictionary, trap.PersistentIndexInProperties);
            return gap.empty() ? gap : "its TrapBehaviour's LevelUpEventDictionary " + gap;
        });
    }

    static constexpr std::string_view kFolder = "Traps";
};

} // namespace Game::Features::TrapSystem::Src
