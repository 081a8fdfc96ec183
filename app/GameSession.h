#pragma once
#include "engine/core/Scene.h"

#include <memory>

namespace App {

/// One run of the game: the main scene, built and started, until it is shut down.
class GameSession {
public:
    /// The frame time of headless runs: the same every frame, so a run repeats exactly.
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    GameSession();
    ~GameSession();

    Engine::Scene& GetScene() { return *_scene; }
    void Tick(float unscaledDelta) { _scene->Tick(unscaledDelta); }
    void AdvanceFrames(long frames);
    /// Tears the scene down as closing the window does (the record is saved); once only.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

private:
    std::unique_ptr<Engine::Scene> _scene;
    bool _shutDown = false;
};

} // namespace App
