// The rewarded-video popup, built for rewards to come and opened by nothing yet: opened here by
// hand, its watch button plays a video whose reward grants what the opening named and closes it;
// a video closed early grants nothing and leaves it open; its close button closes it.
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopAdOverlay.h"
#include "game/Features/UI/Rewarded/RwPopup.h"
#include "tests/support/GameSceneTest.h"

namespace {

using Ending = Engine::Services::DesktopAdMediation::VideoEnding;

class RwPopupTest : public TestSupport::GameSceneTest {
protected:
    Game::UISystem::RwPopup& Popup() const { return *scene->FindObjectOfType<Game::UISystem::RwPopup>(true); }
    void NextVideoEnds(Ending ending) const {
        scene->FindObjectOfType<Engine::Services::DesktopAdOverlay>(true)->Mediation().SetNextVideoEnding(ending);
    }
};

TEST_F(RwPopupTest, OnlyTheVideosRewardGrantsAndClosesIt) {
    StartScene();
    Run(3.5f);
    int granted = 0;
    Popup().Open("Free gold", [&] { ++granted; });
    Run(1.0f);
    NextVideoEnds(Ending::Closed);
    Click("WatchButton");
    Run(0.1f);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(Popup().IsOpen());

    Run(1.5f); // the next video loads
    NextVideoEnds(Ending::Watched);
    Click("WatchButton");
    Run(0.1f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(RwPopupTest, ItsCloseButtonClosesItWithoutAVideo) {
    StartScene();
    Run(3.5f);
    int granted = 0;
    Popup().Open("Free gold", [&] { ++granted; });
    Run(1.0f);
    Click("RwCloseButton");
    EXPECT_FALSE(Popup().IsOpen());
    Run(1.0f);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "WatchButton").problem, Engine::UI::TapProblem::Hidden);
}

} // namespace
