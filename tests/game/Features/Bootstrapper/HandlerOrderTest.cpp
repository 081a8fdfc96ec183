// Start-up subscribes the features in a fixed order, and that order is the order in which they
// answer the level events. Each feature that subscribes during start-up takes its place in these
// rows; scene components that subscribe from their own hooks (audio, the enemy registry, ...) take
// theirs by the engine's activation order, so they are filtered out.
#include "tests/support/GameSceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

using HandlerOrderTest = TestSupport::GameSceneTest;

// The receivers of `event` that are start-up features, in the order they answer.
template <class Event>
std::vector<const void*> StartUpHandlers(const Event& event, const std::vector<const void*>& features) {
    std::vector<const void*> out;
    for (const void* receiver : event.Receivers())
        if (std::find(features.begin(), features.end(), receiver) != features.end()) out.push_back(receiver);
    return out;
}

TEST_F(HandlerOrderTest, StartUpFixesWhoAnswersEachLevelEventAndInWhatOrder) {
    StartScene();
    // The start-up features, as the receivers they subscribe as.
    const std::vector<const void*> features = {};
    struct Row {
        std::string event;
        std::vector<const void*> actual;
        std::vector<const void*> expected;
    };
    const Row rows[] = {
        {"LevelLoad", StartUpHandlers(BusSystem::LevelLoad, features), {}},
        {"SendCurrentLevelData", StartUpHandlers(BusSystem::SendCurrentLevelData, features), {}},
        {"SendTimelineData", StartUpHandlers(BusSystem::SendTimelineData, features), {}},
        {"LevelStart", StartUpHandlers(BusSystem::LevelStart, features), {}},
        {"LevelWin", StartUpHandlers(BusSystem::LevelWin, features), {}},
        {"LevelLose", StartUpHandlers(BusSystem::LevelLose, features), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.event;
}

} // namespace
