// Start-up subscribes the features in a fixed order, and that order is the order in which they
// answer the level events. Each feature that subscribes during start-up takes its place in these
// rows; a scene component that subscribes by its own hooks is not listed.
#include "tests/support/GameSceneTest.h"

#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

using HandlerOrderTest = TestSupport::GameSceneTest;

TEST_F(HandlerOrderTest, StartUpFixesWhoAnswersEachLevelEventAndInWhatOrder) {
    StartScene();
    struct Row {
        std::string event;
        std::vector<const void*> actual;
        std::vector<const void*> expected;
    };
    const Row rows[] = {
        {"LevelLoad", BusSystem::LevelLoad.Receivers(), {}},
        {"SendCurrentLevelData", BusSystem::SendCurrentLevelData.Receivers(), {}},
        {"SendTimelineData", BusSystem::SendTimelineData.Receivers(), {}},
        {"LevelStart", BusSystem::LevelStart.Receivers(), {}},
        {"LevelWin", BusSystem::LevelWin.Receivers(), {}},
        {"LevelLose", BusSystem::LevelLose.Receivers(), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.event;
}

} // namespace
