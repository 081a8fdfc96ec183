#pragma once
#include "engine/core/Scene.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Game::WaveSystem {
class Wave;
}

namespace Bench {

/// The real battle of the last level of the last age, held steady for measuring: the game's main
/// scene over a fresh data folder, the level loaded and started with its traps, its waves held
/// back, and `enemies` of the three kinds (two walkers to a runner and a brute) spread along the
/// lane, wounded so that their bars show, turned back by direction markers before the base so
/// that the lane never empties. Traps hit them as they pass; their health is too deep to run out.
class BattleScene {
public:
    explicit BattleScene(int enemies);
    ~BattleScene();
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    Engine::Scene& GetScene() { return *_scene; }
    /// False, with the reason in `Error()`, when the assets lack what the battle needs.
    bool Ready() const { return _error.empty(); }
    const std::string& Error() const { return _error; }
    int EnemyCount() const;

    /// One frame of exactly one physics step.
    void Step() { _scene->Tick(Engine::Time::kFixedDeltaTime); }

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _previousDataFolder;
    std::unique_ptr<Engine::Scene> _scene;
    std::vector<Engine::Ref<Game::WaveSystem::Wave>> _heldWaves;
    std::string _error;
};

} // namespace Bench
