#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/LevelSystem/LevelManager.h"
#include "game/Features/Main/IFeatureSystem.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/WaveSystem/WaveManager.h"

namespace Game::LevelSystem {

/// The scene's owner of the level and wave managers, from start-up to shut-down.
class LevelSystemBehaviour final : public Engine::Component, public Main::IFeatureSystem {
public:
    /// Makes the wave manager, then the level manager over the ages and the waves; both subscribe.
    void Construct() override;
    /// Disposes the wave manager, then the level manager.
    void Dispose() override;

    LevelManager* GetLevelManager() const { return _levelManager.get(); }
    /// The ages list the levels are loaded from; null when the scene has none.
    const TimelineSystem::TimelineManager* GetTimelineManager() const { return _timelineManager.Get(); }
    WaveSystem::WaveManager* GetWaveManager() const { return _waveManager.get(); }

    /// Fills the ages list with the scene's first TimelineManager, inactive ones included, as the
    /// scene's author would.
    void FindReferences();

    static void Describe(Engine::Serialization::TypeBuilder<LevelSystemBehaviour>& type) {
        type.Field("_timelineManager", &LevelSystemBehaviour::_timelineManager);
    }

private:
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    std::unique_ptr<WaveSystem::WaveManager> _waveManager;
    std::unique_ptr<LevelManager> _levelManager;
};

} // namespace Game::LevelSystem
