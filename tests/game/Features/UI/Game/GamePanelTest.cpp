// The in-level panel and the top bar in the main scene: the gold shows from the first frame, the
// panel comes with a level and goes with the menus, every loss is reported with the age's number,
// and a win past an age's last level starts its levels over.
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Game/GamePanel.h"
#include "tests/support/GameSceneTest.h"

#include <algorithm>

using Game::Main::BusSystem;

namespace {

class GamePanelTest : public TestSupport::GameSceneTest {
protected:
    bool PanelShown() const { return scene->FindObject("GamePanel", true)->ActiveSelf(); }
    std::string Gold() const {
        return scene->FindObject("GoldLabel", true)->GetTransform().Find("Amount")->GetGameObject()
            .GetComponent<Engine::UI::Text>()->GetText();
    }
    Game::DB::GameData& Record() const { return *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData(); }
};

TEST_F(GamePanelTest, TheGoldShowsFromTheFirstFrameAndThePanelOnlyWhileALevelRuns) {
    StartScene();
    EXPECT_EQ(Gold(), "20") << "a new player's gold, before the first frame";
    EXPECT_FALSE(PanelShown()) << "hidden for the menus at start-up";
    Run(3.5f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "GoldLabel").problem, Engine::UI::TapProblem::None) << "over the home screen";

    Click("PlayButton");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "GoldLabel").problem, Engine::UI::TapProblem::None) << "and during the level";
    BusSystem::CallReturnMenu();
    EXPECT_FALSE(PanelShown());
    BusSystem::CallLevelStart();
    BusSystem::CallHomeOpen();
    EXPECT_FALSE(PanelShown());
}

TEST_F(GamePanelTest, EveryLossALeaveIncludedIsReportedWithTheAgesNumber) {
    StartScene();
    Engine::LogCapture log;
    BusSystem::CallLevelLose(false);
    BusSystem::CallLevelLose(true);
    BusSystem::CallLevelLoad(1, 0);
    BusSystem::CallLevelLose(false);
    const auto info = log.Messages(Engine::LogLevel::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), "Level_Fail_1"), 2);
    EXPECT_EQ(std::count(info.begin(), info.end(), "Level_Fail_2"), 1);
}

TEST_F(GamePanelTest, AWinPastTheAgesLastLevelStartsItsLevelsOver) {
    StartScene();
    Record().CurrentLevel = 1;
    BusSystem::CallLevelWin();
    EXPECT_EQ(Record().CurrentLevel, 1);
    Record().CurrentLevel = 3; // the first age has three levels
    BusSystem::CallLevelWin();
    EXPECT_EQ(Record().CurrentLevel, 0);
}

} // namespace
