/*
 * Calls the static event functions and compares what reaches the console, the game analytics
 * service and the analytics log. The functions find the services through the facade's current
 * instance, so one test creates a facade first and the other makes sure that none exists. Without
 * a facade the console line is still written and nothing else is attempted.
 */
#include "game/Features/CorvaneSDK/TrapAnalytics.h"

#include "tests/game/Features/CorvaneSDK/CorvaneSDKFixture.h"

#include <functional>

namespace CorvaneSDKTesting {
namespace {

using namespace Engine::Services;
using Game::CorvaneSDK::TrapAnalytics;
using Strings = std::vector<std::string>;

class TrapAnalyticsTest : public CorvaneSDKTest {};

TEST_F(TrapAnalyticsTest, EachEventWritesItsNameThenReportsToGameAnalyticsThenToTheAnalyticsLog) {
    struct Case {
        std::function<void()> report;
        std::string consoleLine;
        std::vector<GameAnalyticsEvent> gameAnalytics;
        std::vector<AnalyticsEvent> analytics;
    };
    // Evolve(1, 250) shows how one call spreads out: the cost becomes a float in a coin sink
    // event, level 1 is marked complete, and the log receives level and cost as 64-bit integers. A
    // cost of 0 is still reported. The video events go to the analytics log and not to game
    // analytics.
    const Case cases[] = {
        {[] { TrapAnalytics::LevelStart(2); },
         "Level_Start_2",
         {ProgressionEvent{ProgressionStatus::Start, "Level_2"}},
         {{"level_start", {{"level", std::int64_t{2}}}}}},
        {[] { TrapAnalytics::LevelFail(3); },
         "Level_Fail_3",
         {ProgressionEvent{ProgressionStatus::Fail, "Level_3"}},
         {{"level_end", {{"level", std::int64_t{3}}}}}},
        {[] { TrapAnalytics::Evolve(1, 250); },
         "Evolve_1",
         {ResourceEvent{ResourceFlow::Sink, "Coin", 250.0f, "Evolve", "1"},
          ProgressionEvent{ProgressionStatus::Complete, "Level_1"}},
         {{"level_up", {{"level", std::int64_t{1}}, {"currency", std::int64_t{250}}}}}},
        {[] { TrapAnalytics::Evolve(4, 0); },
         "Evolve_4", // a free evolve pays nothing
         {ResourceEvent{ResourceFlow::Sink, "Coin", 0.0f, "Evolve", "4"},
          ProgressionEvent{ProgressionStatus::Complete, "Level_4"}},
         {{"level_up", {{"level", std::int64_t{4}}, {"currency", std::int64_t{0}}}}}},
        {[] { TrapAnalytics::RvWatched(); }, "Rv_Watched", {}, {{"Rv_Watched", {}}}},
        {[] { TrapAnalytics::RvWatched_DoubleCoin(); }, "Rv_Watched_Double_Coin", {}, {{"Rv_Watched_Double_Coin", {}}}},
        {[] { TrapAnalytics::RvWatched_AddGear(); }, "Rv_Watched_Add_Gear", {}, {{"Rv_Watched_Add_Gear", {}}}},
    };
    CreateSdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consoleLine);
        // Cleared after the facade is created and between cases, so the comparisons see the output
        // of one report alone.
        log.Clear();
        fakes.journal->Clear();
        fakes.gameAnalytics->events.clear();
        fakes.analyticsLog->events.clear();
        c.report();
        EXPECT_EQ(log.Lines(), (std::vector<Engine::LogLine>{{Engine::LogLevel::Info, c.consoleLine}}));
        EXPECT_EQ(fakes.gameAnalytics->events, c.gameAnalytics);
        EXPECT_EQ(fakes.analyticsLog->events, c.analytics);
        // The last journal entry must be the log call. Reading front() requires every case to list
        // at least one analytics event.
        EXPECT_EQ(fakes.journal->Calls().back(), "AnalyticsLog.LogEvent " + c.analytics.front().name)
            << "the log comes last";
    }
}

TEST(TrapAnalyticsWithoutFacade, OnlyTheConsoleLineIsWritten) {
    Engine::LogCapture log;
    // A facade left alive by another test would receive the events and make this test meaningless,
    // so it stops here.
    ASSERT_EQ(Game::CorvaneSDK::CorvaneSDK::Instance(), nullptr);
    TrapAnalytics::LevelStart(1);
    TrapAnalytics::Evolve(1, 10);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info), (Strings{"Level_Start_1", "Evolve_1"}));
}

} // namespace
} // namespace CorvaneSDKTesting
