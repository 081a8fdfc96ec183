/*
 * Builds the wave and level managers at start-up and disposes them at shut-down, leaving both
 * unmade when there is no timeline manager.
 */
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Game::LevelSystem {

void LevelSystemBehaviour::FindReferences() {
    _timelineManager = GetScene().FindObjectOfType<TimelineSystem::TimelineManager>(true);
}

void LevelSystemBehaviour::Construct() {
    if (!_timelineManager) {
        Engine::Log::Error("LevelSystemBehaviour: _timelineManager is not set; no level can load.");
        return;
    }
    _waveManager = std::make_unique<WaveSystem::WaveManager>(GetScene());
    _waveManager->Initialize();
    // The level manager holds references to both other managers, so the wave manager is made first
    // and must outlive it.
    _levelManager = std::make_unique<LevelManager>(*_timelineManager, *_waveManager, GetScene());
    _levelManager->Initialize();
}

void LevelSystemBehaviour::Dispose() {
    if (_waveManager) _waveManager->Dispose();
    if (_levelManager) _levelManager->Dispose();
}

} // namespace Game::LevelSystem
