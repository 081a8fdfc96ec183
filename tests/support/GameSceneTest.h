#pragma once
#include "engine/core/Scene.h"
#include "game/Features/Main/BusSystem.h"
#include "game/MainScene.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport {

/// A test that runs the game's main scene over a fresh data folder. Tearing the scene down must
/// leave every event of the hub without handlers: a leaked subscription fails the test.
class GameSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        TearDownScene();
        EXPECT_TRUE(Game::Main::BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    Engine::Scene& StartScene() {
        scene = std::make_unique<Engine::Scene>();
        Game::BuildMainScene(*scene);
        return *scene;
    }
    void TearDownScene() { scene.reset(); }

    Engine::IO::Testing::TemporaryDataFolder data; // the data folder in use while the test runs
    std::unique_ptr<Engine::Scene> scene;
};

} // namespace TestSupport
