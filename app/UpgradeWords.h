#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class Scene;
}
namespace Game::Features::TrapSystem::Src {
class TrapBehaviour;
}
namespace Game::UpgradeSystem {
class UpgradableTrapBehaviour;
}

namespace App {
class ScriptDriver;

/// The trap adapters of the traps on the lane, kept while those traps stand, as the level's upgrade
/// cards keep theirs: a new adapter puts its trap back to its saved level, so a level bought with
/// energy would be lost.
class TrapUpgradeDesk {
public:
    TrapUpgradeDesk();
    ~TrapUpgradeDesk();
    /// The adapter of trap `index` of the level now loaded in `scene`; null with the reason in `error`.
    Game::UpgradeSystem::UpgradableTrapBehaviour* Adapter(Engine::Scene& scene, int index, std::string& error);

private:
    std::vector<Engine::Ref<Game::Features::TrapSystem::Src::TrapBehaviour>> _traps;
    std::vector<std::unique_ptr<Game::UpgradeSystem::UpgradableTrapBehaviour>> _adapters;
};

/// Words that buy as the upgrade screens will, through the upgrade rules, each printing the result:
/// `unlock trap I` (gold), `upgrade trap I` (energy, during a level), `upgrade base`, `upgrade energy`
/// (gold, between levels); I counts the level's traps from 0. `bank [MULTIPLIER]` turns the level's
/// collected coins into gold and saves the record, as the level's result panel does, and says
/// whether the save landed.
void AddUpgradeWords(ScriptDriver& driver);

} // namespace App
