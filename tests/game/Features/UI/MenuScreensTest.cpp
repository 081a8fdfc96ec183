// The menus as a player meets them in the main scene: the splash, then the home screen; the tabs
// slide the screens; the play button starts the level and the tab bar leaves; the return brings
// it back. Every press goes through the interface's hit test.
#include "engine/core/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "tests/support/GameSceneTest.h"

using Game::Main::BusSystem;

namespace {

// Drives the main scene with taps and bus calls, then reads the outcome from its objects: panel
// positions, the title text and the problem PlanTap reports for a button. SetUp hands every test a
// scene 3.5 s old; a test that needs an earlier moment tears that one down and starts another.
// Click performs a press, while PlanTap is asked only what would stop one. Slides and fades take
// game time, so a Run comes between a press and any check of the finished state. RecordingTutorial
// takes the tutorial's place to show which calls the upgrade tab makes and in what order.
class MenuScreensTest : public TestSupport::GameSceneTest {
protected:
    void SetUp() override {
        StartScene();
        // The play button is still covered at 2.9 s and free at 3.1 s, so this leaves 0.4 s to
        // spare.
        Run(3.5f); // past the splash
    }
    // The name must belong to an object with a RectTransform, since both pointers are used
    // unchecked.
    float X(const std::string& name) {
        return scene->FindObject(name, true)->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x;
    }
    float CanvasWidth() { return scene->FindObject("MainCanvas")->GetComponent<Engine::UI::RectTransform>()->Size().x; }
    // One text serves both states: the selected screen's name in the menus and the wave counter
    // during a level.
    std::string Title() {
        return scene->FindObject("TabNavigator", true)->GetTransform().Find("Title/Text")->GetGameObject()
            .GetComponent<Engine::UI::Text>()->GetText();
    }
};

TEST_F(MenuScreensTest, TheSplashGoesAfterItsMinimumAndTheHomeScreenShowsSelected) {
    // SetUp has already run past the splash, so its last moments can only be seen in a new scene.
    TearDownScene();
    StartScene();
    Run(2.9f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "PlayButton").problem, Engine::UI::TapProblem::Covered) << "under the splash";
    Run(0.2f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "PlayButton").problem, Engine::UI::TapProblem::None);
    EXPECT_EQ(Title(), "Home");
}

// From left to right the screens stand upgrade, home, shop. A panel rests at its place minus the
// selected one's, times the canvas width: with upgrade selected, home is at 1 width and shop at 2.
TEST_F(MenuScreensTest, TheTabsSlideEveryScreenByCanvasWidthsEvenAfterTheWidthChanged) {
    const float w = CanvasWidth();
    EXPECT_FLOAT_EQ(X("HomePanel"), 0.0f);
    EXPECT_FLOAT_EQ(X("ShopPanel"), w) << "first layout: the shop one width to the right";

    Click("UpgradeTab");
    Run(0.4f);
    EXPECT_FLOAT_EQ(X("HomePanel"), w);
    EXPECT_FLOAT_EQ(X("ShopPanel"), 2 * w);
    EXPECT_EQ(Title(), "Upgrade");

    Click("ShopTab");
    Run(0.4f);
    EXPECT_FLOAT_EQ(X("HomePanel"), -w) << "from the upgrade screen straight to the shop";
    EXPECT_FLOAT_EQ(X("ShopPanel"), 0.0f);
    EXPECT_EQ(Title(), "Shop");

    // A wider screen: the next slide moves by the new width.
    std::string error;
    auto wide = Engine::OffscreenTarget::Create({720, 960}, error);
    ASSERT_TRUE(wide) << error;
    // The system gets a bare pointer while this test keeps ownership, so the target must stay
    // alive until it is replaced.
    scene->System<Engine::RenderSystem>().SetTarget(wide.get());
    // The canvas needs to run on the new target before its width is read.
    Run(0.1f);
    const float wider = CanvasWidth();
    EXPECT_GT(wider, w);
    Click("HomeTab");
    Run(0.4f);
    EXPECT_FLOAT_EQ(X("HomePanel"), 0.0f);
    // A slide that kept the old width would leave the shop at w, short of the wider canvas.
    EXPECT_FLOAT_EQ(X("ShopPanel"), wider);
    // Must come before `wide` is destroyed at the end of the test. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    scene->System<Engine::RenderSystem>().SetTarget(nullptr);
}

TEST_F(MenuScreensTest, PlayStartsTheLevelReportsTheAgeAndTheTabBarLeavesThenComesBack) {
    int starts = 0;
    struct Counter {
        int* count;
        void OnLevelStart() { ++*count; }
    } counter{&starts};
    BusSystem::LevelStart.Subscribe(&counter, &Counter::OnLevelStart);
    Engine::LogCapture log;
    Click("PlayButton");
    // The counter lives on the stack, so its subscription has to end within the test; it takes the
    // same object and method as Subscribe. Ending it here also limits the count to the one press.
    BusSystem::LevelStart.Unsubscribe(&counter, &Counter::OnLevelStart);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Level_Start_1")) << "the first age's number, counted from 1";

    // No Run since the press: the play button is hidden at once, whereas the tab bar needs time to
    // fade and is hidden only after the second below.
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "PlayButton").problem, Engine::UI::TapProblem::Hidden);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "UpgradeTab").problem, Engine::UI::TapProblem::Covered)
        << "the bar is still fading out, under the level's card row";
    Run(1.0f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "UpgradeTab").problem, Engine::UI::TapProblem::Hidden);
    EXPECT_EQ(Title(), "Wave 1/2") << "the wave counter of the first level";

    BusSystem::CallReturnMenu();
    Run(1.0f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "PlayButton").problem, Engine::UI::TapProblem::None);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, Engine::UI::TapProblem::None);
    EXPECT_EQ(Title(), "Home");
    const auto* bar = scene->FindObject("TabBar")->GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, -24.0f) << "the bounce settles at minus its distance";
}

} // namespace

namespace {

// Records the calls the tab bar makes into the tutorial.
class RecordingTutorial final : public Engine::Component, public Game::UISystem::ITabTutorial {
public:
    // Both tutorials start unplayed. ContinuePlaying raises the first flag itself, but nothing
    // here raises the second, so a test that wants it played sets it by hand.
    bool tutorialPlayed = false, evolvePlayed = false;
    std::vector<std::string> calls;
    bool IsTutorialPlayed() const override { return tutorialPlayed; }
    bool IsEvolveTutorialPlayed() const override { return evolvePlayed; }
    void ContinuePlaying() override {
        calls.push_back("ContinuePlaying");
        tutorialPlayed = true; // the last step completes it: the second flag is read afresh
    }
    void ContinueEvolveTutorial() override { calls.push_back("ContinueEvolveTutorial"); }
};

TEST_F(MenuScreensTest, TheUpgradeTabMovesTheTutorialsOnAfterItsScreensAnswered) {
    auto& tutorial = scene->CreateObject("Tutorial").AddComponent<RecordingTutorial>();
    auto* tabs = scene->FindObjectOfType<Game::UISystem::TabNavigatorPanel>(true);
    tabs->SetTutorialManager(Engine::Serialization::InterfaceRef<Game::UISystem::ITabTutorial>(&tutorial));
    Click("HomeTab");
    EXPECT_TRUE(tutorial.calls.empty()) << "only the upgrade tab calls the tutorial";
    Click("UpgradeTab");
    // The order matters: the first call raises tutorialPlayed, and the evolve step still follows
    // in the same press because evolvePlayed is false.
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"ContinuePlaying", "ContinueEvolveTutorial"}));
    tutorial.calls.clear();
    tutorial.evolvePlayed = true;
    // The upgrade tab is already selected and is pressed again; with both flags now true, neither
    // call may be made.
    Click("UpgradeTab");
    EXPECT_TRUE(tutorial.calls.empty()) << "both tutorials played";
}

TEST_F(MenuScreensTest, WhileOnlyScriptedClicksCountTheReturnUnlocksOnlyTheUpgradeTab) {
    BusSystem::CallOnlyAllowPreScriptedClicks();
    Click("PlayButton");
    Run(1.0f);
    BusSystem::CallReturnMenu();
    Run(1.0f);
    using Engine::UI::TapProblem;
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "UpgradeTab").problem, TapProblem::None);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "HomeTab").problem, TapProblem::NotInteractable);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, TapProblem::NotInteractable);

    BusSystem::CallAllowAnyClicks();
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, TapProblem::NotInteractable)
        << "the flag changes no button when it is set";
    // A second trip through a level, now with any click allowed: it is the return that makes the
    // shop tab interactable again.
    Click("PlayButton");
    Run(1.0f);
    BusSystem::CallReturnMenu();
    Run(1.0f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, TapProblem::None);
}

TEST_F(MenuScreensTest, TheWaveCounterFollowsWaveLoadThenWaveStartAndAReturnWhileShownChangesNothing) {
    BusSystem::CallReturnMenu();
    EXPECT_EQ(Title(), "Home");
    Click("ShopTab");
    BusSystem::CallReturnMenu();
    EXPECT_EQ(Title(), "Shop") << "the bar was already shown: no title change";

    // A new scene, so that no WaveStart has reached the counter yet.
    TearDownScene();
    StartScene();
    BusSystem::CallWaveLoad(0);
    EXPECT_EQ(Title(), "Wave 1/0") << "before any WaveStart";
    BusSystem::CallWaveStart(5);
    BusSystem::CallWaveLoad(1);
    // WaveLoad's argument counts from 0 and is shown plus one, so 1 gives "2"; the 5 is the total
    // that WaveStart left behind.
    EXPECT_EQ(Title(), "Wave 2/5");
}

} // namespace
