/*
 * Builds the main scene on construction, steps it at a fixed frame time and unloads it once.
 */
#include "app/GameSession.h"

#include "game/MainScene.h"

namespace App {

GameSession::GameSession() : _scene(std::make_unique<Engine::Scene>()) { Game::BuildMainScene(*_scene); }

GameSession::~GameSession() { Shutdown(); }

void GameSession::AdvanceFrames(long frames) {
    // Once the presenter has answered false, later calls run no frames either.
    for (long i = 0; i < frames && !_presenterClosed; ++i) {
        Tick(kHeadlessFrameTime);
        if (_presenter && !_presenter()) _presenterClosed = true;
    }
}

void GameSession::Shutdown() {
    // Both the script driver and the destructor call this, so the second call must do nothing.
    if (_shutDown) return;
    _shutDown = true;
    _scene->Unload();
}

} // namespace App
