#pragma once
#include <vector>

#include "game/Features/LevelSystem/ILevelManager.h"

namespace Engine {
class Scene;
}

namespace Game::TimelineSystem {
class Timeline;
class TimelineManager;
} // namespace Game::TimelineSystem

namespace Game::WaveSystem {
class IWaveManager;
}

namespace Game::LevelSystem {

class Level;

/// Runs the level life cycle on the event hub: a load drops the previous scenery, picks the level,
/// announces it and makes its scenery; a start hands it to the waves; a loss stops them. A load
/// while a level is being played ends that play first, as a loss by leaving.
class LevelManager final : public ILevelManager {
public:
    LevelManager(TimelineSystem::TimelineManager& timelineManager, WaveSystem::IWaveManager& waveManager,
                 Engine::Scene& scene);
    ~LevelManager() override;

    void Initialize() override;
    void Dispose() override;
    /// Starts the waves of the current level (also the handler of LevelStart).
    void OnLevelStart() override;

    /// The level last loaded, or null before the first load.
    Level* CurrentLevel() const { return _currentLevel; }
    /// The age and level indices of the last load, after any correction of bad indices.
    int CurrentTimelineIndex() const { return _currentTimelineIndex; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Whether a level is being played.
    bool IsLevelStarted() const { return _isLevelStarted; }

private:
    void OnLevelLoad(int timelineIndex, int levelIndex);
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnLevelWin();
    void OnReturnMenu();
    /// The age list as the hub carries it; empty entries are left out.
    const std::vector<TimelineSystem::Timeline*>& Timelines();

    TimelineSystem::TimelineManager& _timelineManager;
    WaveSystem::IWaveManager& _waveManager;
    Engine::Scene& _scene;
    Level* _currentLevel = nullptr;
    int _currentTimelineIndex = -1;
    int _currentLevelIndex = -1;
    bool _isLevelStarted = false;
    bool _subscribed = false;
    std::vector<TimelineSystem::Timeline*> _timelines;
};

} // namespace Game::LevelSystem
