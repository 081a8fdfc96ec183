#pragma once

namespace Game::LevelSystem {
class Level;
}

namespace Game::WaveSystem {

/// What the level system asks of the waves: start them for a level, stop them on a loss.
class IWaveManager {
public:
    virtual ~IWaveManager() = default;
    virtual void Initialize() = 0;
    virtual void OnLevelStart() = 0;
    virtual void OnLevelLose() = 0;
    virtual void SetContext(LevelSystem::Level* level) = 0;
    virtual void Dispose() = 0;
};

} // namespace Game::WaveSystem
