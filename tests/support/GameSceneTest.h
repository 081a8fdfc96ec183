#pragma once
#include "engine/core/Scene.h"
#include "game/Features/DB/Local/GameData.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/Main/BusSystem.h"
#include "game/MainScene.h"
#include "tests/support/Taps.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

/// A new player's record with both tutorials done: the game as the other features meet it.
inline Game::DB::GameData ReturningPlayer() {
    Game::DB::GameData record = Game::DB::GameData::NewPlayer();
    record.TutorialPlayed = true;
    record.EvolveTutorialPlayed = true;
    return record;
}

/// A test that runs the game's main scene over a fresh data folder. Tearing the scene down must
/// leave every event of the hub without handlers: a leaked subscription fails the test.
class GameSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        TearDownScene();
        EXPECT_TRUE(Game::Main::BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// The main scene over the record in the data folder, a returning player's when there is none.
    Engine::Scene& StartScene() {
        if (!std::filesystem::exists(data / "GameData.json"))
            data.Write("GameData.json", Game::DB::GameDataJson::Write(ReturningPlayer()));
        // Long past the review prompt, which would cover the screen at the third start.
        if (!std::filesystem::exists(data / "preferences.json")) data.Write("preferences.json", R"({"ReviewPrompt": 1000})");
        return StartNewPlayerScene();
    }
    /// The main scene over the record in the data folder, a new player's (who meets the tutorial)
    /// when there is none.
    Engine::Scene& StartNewPlayerScene() {
        scene = std::make_unique<Engine::Scene>();
        Game::BuildMainScene(*scene);
        return *scene;
    }
    void TearDownScene() { scene.reset(); }

    /// Runs frames of 1/60 s for `seconds` of real time.
    void Run(float seconds) {
        for (long i = std::lround(seconds * 60.0f); i > 0; --i) scene->Tick(1.0f / 60.0f);
    }
    /// Taps the element named `name` as a finger would, in frames of 1/60 s.
    void Click(const std::string& name) { Tap(*scene, name, 1.0f / 60.0f); }

    Engine::IO::Testing::TemporaryDataFolder data; // the data folder in use while the test runs
    std::unique_ptr<Engine::Scene> scene;
};

} // namespace TestSupport
