// The lost level's panel, built but opened by nothing in the game: opened here by hand, its home
// loads the record's level for the menus and its retry plays the level again from its start.
#include "game/Features/UI/Results/LevelLosePanel.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/LevelFlowRecorder.h"

#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

class LevelLosePanelTest : public TestSupport::GameSceneTest {};

TEST_F(LevelLosePanelTest, HomeReturnsToTheMenusAndRetryPlaysTheLevelAgain) {
    for (const auto& [button, expected] :
         {std::pair{"LoseHomeButton", Events{"ReturnMenu", "LevelLoad 0 0"}},
          std::pair{"LoseRetryButton", Events{"DestroyAllActiveEnemies", "LevelLoad 0 0", "LevelStart"}}}) {
        SCOPED_TRACE(button);
        StartScene();
        Run(3.5f);
        auto& panel = *scene->FindObjectOfType<Game::UISystem::LevelLosePanel>(true);
        panel.Open();
        Run(1.0f);
        TestSupport::LevelFlowRecorder flow;
        Click(button);
        EXPECT_EQ(flow.events, expected);
        EXPECT_FALSE(panel.IsOpen());
        Run(1.0f);
        EXPECT_FALSE(panel.GetGameObject().GetTransform().Find("View")->GetGameObject().ActiveSelf());
        TearDownScene();
    }
}

} // namespace
