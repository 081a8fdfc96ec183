#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/Features/LevelSystem/Level.h"

namespace Game::TimelineSystem {

/// One age: its levels in play order and what the ages view shows of it.
class Timeline : public Engine::Serialization::DataAsset {
public:
    /// The age's levels; the player record's CurrentLevel indexes this list.
    std::vector<Engine::Ref<LevelSystem::Level>> Levels;

    /// The age's picture on the ages view and its card.
    const Engine::Ref<Engine::UI::Sprite>& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    /// Gold charged for evolving from this age to the next.
    std::int32_t UpgradeToNextPrice() const { return _upgradeToNextPrice; }

    static void Describe(Engine::Serialization::TypeBuilder<Timeline>& type) {
        type.Field("Levels", &Timeline::Levels);
        type.Field("Icon", &Timeline::_icon);
        type.Field("Name", &Timeline::_name);
        type.Field("Description", &Timeline::_description);
        type.Field("UpgradeToNextPrice", &Timeline::_upgradeToNextPrice).Min(0);
        type.Check([](const Timeline& age) -> std::string {
            return age.Levels.empty() ? "an age needs at least one level in Levels" : "";
        });
    }

private:
    Engine::Ref<Engine::UI::Sprite> _icon;
    std::string _name;
    std::string _description;
    std::int32_t _upgradeToNextPrice = 0;
};

} // namespace Game::TimelineSystem
