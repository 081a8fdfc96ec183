// The won level's panel, built but opened by nothing in the game: opened here by hand, it saves
// the step of progress, opens after its pause (a close during the pause cancels the opening), and
// its buttons load the new level, the next one also starting it.
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Results/LevelWinPanel.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/LevelFlowRecorder.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Opens the panel by hand and checks its two effects apart: progress moves on and is saved within
// Open, while the view appears only after a pause. The buttons then load whatever level that Open
// saved. Record gives the live data, which the tests may change before opening, and the saved file
// is parsed separately to prove the write.
class LevelWinPanelTest : public TestSupport::GameSceneTest {
protected:
    void SetUp() override {
        StartScene();
        Run(3.5f);
    }
    Game::UISystem::LevelWinPanel& Panel() const { return *scene->FindObjectOfType<Game::UISystem::LevelWinPanel>(true); }
    Game::DB::GameData& Record() const { return *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData(); }
    bool ViewShown() const { return Panel().GetGameObject().GetTransform().Find("View")->GetGameObject().ActiveSelf(); }
};

TEST_F(LevelWinPanelTest, OpeningSavesTheNextLevelTheNextAgesFirstOrTheFirstAgeAgainAfterTheLast) {
    struct Case {
        int age, level, savedAge, savedLevel;
    };
    // Ages and levels count from 0, three levels to an age and three ages. 0/2 is an age's last
    // level and moves to 1/0; 2/2 is the last of all and wraps to 0/0.
    for (const Case& c : {Case{0, 0, 0, 1}, Case{0, 2, 1, 0}, Case{1, 1, 1, 2}, Case{2, 2, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.age) + "/" + std::to_string(c.level));
        Record().CurrentTimeline = c.age;
        Record().CurrentLevel = c.level;
        Panel().Open();
        EXPECT_EQ(Record().CurrentTimeline, c.savedAge);
        EXPECT_EQ(Record().CurrentLevel, c.savedLevel);
        // Read with no Run after Open, so the save cannot be waiting for the pause to end.
        const auto saved = nlohmann::json::parse(data.Read("GameData.json"));
        EXPECT_EQ(saved["CurrentTimeline"], c.savedAge);
        EXPECT_EQ(saved["CurrentLevel"], c.savedLevel);
        Panel().Close();
        // Lets the cancelled opening's time pass before the next case opens the panel again.
        Run(3.0f);
    }
}

TEST_F(LevelWinPanelTest, ItOpensAfterItsPauseAndACloseDuringThePauseCancelsTheOpening) {
    Panel().Open();
    // The pause lies between this 1 s and the 3 s that suffice below.
    Run(1.0f);
    EXPECT_FALSE(ViewShown()) << "still the pause after the win";
    Panel().Close();
    Run(3.0f);
    EXPECT_FALSE(ViewShown()) << "the cancelled opening never shows";

    Panel().Open();
    Run(3.0f);
    EXPECT_TRUE(ViewShown());
}

TEST_F(LevelWinPanelTest, HomeLoadsTheSavedLevelAndNextLevelAlsoStartsIt) {
    // The record carries over between the rounds: the first Open moves level 0 to 1 and the second
    // moves 1 to 2, hence the different loads.
    for (const auto& [button, expected] :
         {std::pair{"WinHomeButton", Events{"ReturnMenu", "LevelLoad 0 1"}},
          std::pair{"NextLevelButton", Events{"ReturnMenu", "LevelLoad 0 2", "LevelStart"}}}) {
        SCOPED_TRACE(button);
        Panel().Open();
        Run(3.0f);
        TestSupport::LevelFlowRecorder flow;
        Click(button);
        EXPECT_EQ(flow.events, expected);
        EXPECT_FALSE(Panel().IsOpen());
        Game::Main::BusSystem::CallReturnMenu();
        Run(1.0f);
    }
}

} // namespace
