#pragma once

namespace Game::LevelSystem {

/// The level life cycle as the start-up object sees it.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;
    virtual void Initialize() = 0;
    virtual void OnLevelStart() = 0;
    virtual void Dispose() = 0;
};

} // namespace Game::LevelSystem
