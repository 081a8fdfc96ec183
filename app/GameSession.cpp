#include "app/GameSession.h"

#include "game/MainScene.h"

namespace App {

GameSession::GameSession() : _scene(std::make_unique<Engine::Scene>()) { Game::BuildMainScene(*_scene); }

GameSession::~GameSession() { Shutdown(); }

void GameSession::AdvanceFrames(long frames) {
    for (long i = 0; i < frames; ++i) Tick(kHeadlessFrameTime);
}

void GameSession::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    _scene->Unload();
}

} // namespace App
