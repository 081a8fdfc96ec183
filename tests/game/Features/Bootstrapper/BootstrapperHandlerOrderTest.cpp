// Start-up subscribes the features in a fixed order, and that order is the order in which they
// answer the level events. Each feature that subscribes during start-up takes its place in these
// rows; scene components that subscribe from their own hooks (audio, the enemy registry, ...) take
// theirs by the engine's activation order, so they are filtered out.
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Game/GamePanel.h"
#include "game/Features/UI/Headstart/HeadstartPopup.h"
#include "game/Features/UI/Home/HomePanel.h"
#include "game/Features/UI/Shop/ShopPanel.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/Timeline/TimelinePopup.h"
#include "game/Features/UI/Upgrade/UpgradePanel.h"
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
    Engine::Scene& scene = StartScene();
    const void* levels = scene.FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager();
    const void* traps = scene.FindObjectOfType<Game::Features::TrapSystem::Src::TrapManager>();
    const void* base = scene.FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>();
    const void* energy = scene.FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    const void* home = scene.FindObjectOfType<Game::UISystem::HomePanel>(true);
    const void* upgrade = scene.FindObjectOfType<Game::UISystem::UpgradePanel>(true);
    const void* shop = scene.FindObjectOfType<Game::UISystem::ShopPanel>(true);
    const void* game = scene.FindObjectOfType<Game::UISystem::GamePanel>(true);
    const void* tabs = scene.FindObjectOfType<Game::UISystem::TabNavigatorPanel>(true);
    const void* timelines = scene.FindObjectOfType<Game::TimelineSystem::TimelineManager>(true);
    const void* agesPopup = scene.FindObjectOfType<TimelinePopup>(true);
    const void* headstart = scene.FindObjectOfType<HeadstartPopup>(true); // the in-level panel's
    ASSERT_TRUE(levels && traps && base && energy && home && upgrade && shop && game && tabs && timelines && agesPopup &&
                headstart);
    // The start-up features, as the receivers they subscribe as.
    const std::vector<const void*> features = {levels, traps, base, energy, home, upgrade,
                                               shop, game, tabs, timelines, agesPopup, headstart};
    struct Row {
        std::string event;
        std::vector<const void*> actual;
        std::vector<const void*> expected;
    };
    const Row rows[] = {
        {"LevelLoad", StartUpHandlers(BusSystem::LevelLoad, features), {traps, base, home, game, headstart, levels}},
        {"SendCurrentLevelData", StartUpHandlers(BusSystem::SendCurrentLevelData, features), {traps, base, energy, upgrade}},
        {"SendTimelineData", StartUpHandlers(BusSystem::SendTimelineData, features), {timelines, agesPopup}},
        {"ShowTimeline", StartUpHandlers(BusSystem::ShowTimeline, features), {timelines, agesPopup}},
        {"LevelStart", StartUpHandlers(BusSystem::LevelStart, features),
         {traps, energy, home, upgrade, shop, game, headstart, tabs, levels}},
        {"ReturnMenu", StartUpHandlers(BusSystem::ReturnMenu, features), {home, upgrade, shop, game, tabs, levels}},
        {"LevelWin", StartUpHandlers(BusSystem::LevelWin, features), {base, energy, game, headstart, levels, timelines}},
        {"LevelLose", StartUpHandlers(BusSystem::LevelLose, features), {traps, energy, game, headstart, levels}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.event;
}

} // namespace
