/*
 * Builds a scene around the popup's template for each test and gives the test pointers into it.
 * SetUp starts the tween manager, instantiates the template between BeginLoad and EndLoad, finds
 * the popup and the selector, hands the coin manager to each powerup and seeds the draw so that
 * offers repeat from run to run. Tests may write the record's silver directly, and the next
 * purchase sees it. TearDown disposes the popup and the powerups, then expects no event handler to
 * be left.
 */
#pragma once
// The shipped powerups popup in a small scene: its selector over the four authored powerups,
// each paying through one coin manager over a record with `silver` silver coins.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DB/Local/GameData.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/PowerupSystem/Powerup.h"
#include "game/Features/PowerupSystem/PowerupSelector.h"
#include "game/Features/UI/Powerups/PowerupsBetweenWavesPopup.h"
#include "game/GameAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PowerupTesting {

class PowerupTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.System<Engine::Tweening::TweenManager>().Init();
        scene.BeginLoad();
        root = Game::InstantiateTemplate(scene, "ui/powerups/PowerupsBetweenWavesPopup.json");
        scene.EndLoad();
        ASSERT_NE(root, nullptr);
        popup = root->GetComponent<Game::UISystem::PowerupsBetweenWavesPopup>();
        selector = scene.FindObjectOfType<Game::PowerupSystem::PowerupSelector>(true);
        ASSERT_TRUE(popup && selector);
        for (const auto& powerup : selector->AllPowerups()) {
            powerups.push_back(powerup.Get());
            powerups.back()->Initialize(&coins);
        }
        ASSERT_EQ(powerups.size(), 4u);
        selector->Seed(7);
    }
    void TearDown() override {
        popup->Dispose();
        for (auto* powerup : powerups) powerup->Dispose();
        EXPECT_TRUE(Game::Main::BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the test";
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) scene.Tick(seconds);
    }

    // Declared before coins, which is constructed over it. Members are destroyed in reverse order,
    // so the scene goes before both.
    Game::DB::GameData record{.SilverCoins = 1000};
    Game::CurrencySystem::CoinManager coins{{}, {}, {}, {}, record};
    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
    Game::UISystem::PowerupsBetweenWavesPopup* popup = nullptr;
    Game::PowerupSystem::PowerupSelector* selector = nullptr;
    std::vector<Game::PowerupSystem::Powerup*> powerups;
};

} // namespace PowerupTesting
