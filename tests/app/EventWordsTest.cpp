/*
 * Feeds event names and text arguments to App::RaiseEvent and checks what comes out on the game's
 * event bus. A listener records the typed calls it receives as lines of text, so a test can
 * compare two results: the returned message, which is empty on success, and the recorded list. The
 * listener has to exist before an event is raised, because it subscribes in its constructor.
 */
#include "app/EventWords.h"

#include "game/Features/Main/BusSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

// The events are static members of BusSystem and outlive a listener, so the destructor must undo
// each subscription with the same object and method. A subscription left behind would point at a
// destroyed listener when a later test raises the event.
struct Listener {
    std::vector<std::string> heard;
    Listener() {
        BusSystem::LevelLoad.Subscribe(this, &Listener::OnLevelLoad);
        BusSystem::LevelLose.Subscribe(this, &Listener::OnLevelLose);
        BusSystem::BaseHealthChanged.Subscribe(this, &Listener::OnBaseHealthChanged);
        BusSystem::EnemyKilled.Subscribe(this, &Listener::OnEnemyKilled);
    }
    ~Listener() {
        BusSystem::LevelLoad.Unsubscribe(this, &Listener::OnLevelLoad);
        BusSystem::LevelLose.Unsubscribe(this, &Listener::OnLevelLose);
        BusSystem::BaseHealthChanged.Unsubscribe(this, &Listener::OnBaseHealthChanged);
        BusSystem::EnemyKilled.Unsubscribe(this, &Listener::OnEnemyKilled);
    }
    void OnLevelLoad(int age, int level) { heard.push_back("LevelLoad " + std::to_string(age) + " " + std::to_string(level)); }
    void OnLevelLose(bool manual) { heard.push_back(std::string("LevelLose ") + (manual ? "true" : "false")); }
    void OnBaseHealthChanged(float current, float max) {
        // std::to_string writes a float with six decimals, so 2.5 is recorded as "2.500000".
        heard.push_back("BaseHealthChanged " + std::to_string(current) + " " + std::to_string(max));
    }
    void OnEnemyKilled(glm::vec3 p) {
        heard.push_back("EnemyKilled " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
    }
};

TEST(EventWords, TextArgumentsReachTheHandlersAsTheEventsTypes) {
    Listener listener;
    EXPECT_EQ(App::RaiseEvent("LevelLoad", {"0", "2"}), "");
    EXPECT_EQ(App::RaiseEvent("LevelLose", {"true"}), "");
    EXPECT_EQ(App::RaiseEvent("BaseHealthChanged", {"2.5", "10"}), "");
    EXPECT_EQ(App::RaiseEvent("EnemyKilled", {"1,-2,3.5"}), "");
    EXPECT_EQ(App::RaiseEvent("WaveEnd", {}), "") << "an event nobody listens to";
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"LevelLoad 0 2", "LevelLose true",
                                                        "BaseHealthChanged 2.500000 10.000000",
                                                        "EnemyKilled 1.000000 -2.000000 3.500000"}));
}

TEST(EventWords, BadArgumentsRaiseNothing) {
    Listener listener;
    // The first argument is valid, yet LevelLoad must not be heard: a raise needs all its
    // arguments converted. Messages count arguments from 1.
    EXPECT_EQ(App::RaiseEvent("LevelLoad", {"0", "two"}),
              "argument 2 of event LevelLoad, \"two\", is not a whole number");
    EXPECT_EQ(App::RaiseEvent("EnemyKilled", {"1,2"}), "argument 1 of event EnemyKilled, \"1,2\", is not a vector x,y,z");
    EXPECT_EQ(App::RaiseEvent("BaseHealthChanged", {"nan", "1"}),
              "argument 1 of event BaseHealthChanged, \"nan\", is not a number");
    EXPECT_TRUE(listener.heard.empty());
}

} // namespace
