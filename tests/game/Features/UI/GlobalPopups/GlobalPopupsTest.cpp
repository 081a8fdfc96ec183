// The global popups as authored: their standard opening and closing, the question popup that
// is answered once per opening, the message popup's timed close that belongs to its opening, and
// the controller that closes them all.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInspector.h"
#include "game/Features/UI/GlobalPopups/ExchangePopup.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"
#include "game/GameAssets.h"
#include "game/GameTypes.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

using namespace Game::UISystem;

namespace {

// Runs the popups straight from their canvas template, without the game around them. Tests open
// and close them by code or by taps, move time with Step and look the views up by path. Popups,
// timers and controller share one scene, so each test starts from a freshly built one.
class GlobalPopupsTest : public ::testing::Test {
protected:
    GlobalPopupsTest() {
        Game::RegisterGameTypes();
        scene.BeginLoad();
        root = Game::InstantiateTemplate(scene, "ui/popups/PopupCanvas.json");
        scene.EndLoad();
        // One tick before a test begins, so the components have been through a frame when the
        // first popup opens.
        Step(0.0f);
    }
    template <class T>
    T& Popup() {
        return *scene.FindObjectOfType<T>(true);
    }
    // Runs one tick in any case, then the rest: 0.5 s gives 1 + 29 = 30 ticks, and 0 s still gives
    // one. Fractions of a tick are cut off, so the checks keep some distance from the exact end of
    // an animation.
    void Step(float seconds) {
        scene.Tick(1.0f / 60.0f);
        for (int i = static_cast<int>(seconds * 60.0f); i > 1; --i) scene.Tick(1.0f / 60.0f);
    }
    // Asks for the whole chain of parents, so a view under an inactive popup counts as hidden.
    bool Shown(const std::string& path) { return root->GetTransform().Find(path)->GetGameObject().ActiveInHierarchy(); }
    void Tap(const std::string& name) { TestSupport::Tap(scene, name, 1.0f / 60.0f); }

    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
};

TEST_F(GlobalPopupsTest, APopupOpensDimmedAndOvershootingAndClosesAway) {
    auto& popup = Popup<ExchangePopup>();
    popup.Open("Trade?", nullptr);
    // View and background are active within the call to Open; what follows is animation.
    EXPECT_TRUE(Shown("ExchangePopup/View") && Shown("ExchangePopup/Background"));
    // About halfway: the scale is at its 1.1 overshoot and the background has reached its 0.8
    // alpha. At 0.7 s the scale has settled at 1.
    Step(0.35f);
    auto* view = &root->GetTransform().Find("ExchangePopup/View")->GetGameObject().GetTransform();
    auto* background = root->GetTransform().Find("ExchangePopup/Background")->GetGameObject().GetComponent<Engine::UI::Image>();
    EXPECT_NEAR(view->LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(background->GetColor().a, 0.8f, 0.01f);
    Step(0.35f);
    EXPECT_NEAR(view->LocalScale().x, 1.0f, 0.01f);
    popup.Close();
    Step(0.4f);
    EXPECT_FALSE(Shown("ExchangePopup/View"));
    EXPECT_FALSE(Shown("ExchangePopup/Background"));
}

TEST_F(GlobalPopupsTest, AQuestionIsAnsweredOnceAndClosesBeforeItsActionRuns) {
    auto& popup = Popup<TwoOptionsPopup>();
    int noes = 0, yeses = 0;
    bool closingWhenAnswered = false;
    // The flag is taken inside the action, because the order of closing and answering can be seen
    // just at that moment.
    popup.Open("Leave?", "No", "Yes", [&] { ++noes; }, [&] {
        ++yeses;
        closingWhenAnswered = Shown("TwoOptionsPopup/View"); // still fading out, but already closing
    });
    EXPECT_EQ(root->GetTransform().Find("TwoOptionsPopup/View/Button2/Label")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(),
              "Yes");
    // Waits out the opening animation before tapping.
    Step(0.8f);
    Tap("Button2");
    EXPECT_EQ(yeses, 1);
    EXPECT_TRUE(closingWhenAnswered);
    // A second tap while it fades out runs nothing, on either button.
    EXPECT_EQ(Engine::UI::PlanTap(scene, "Button2").problem, Engine::UI::TapProblem::NotInteractable);
    // Called directly, these pass by the button's interactable state, so the popup itself has to
    // refuse a second answer.
    popup.Button2_Click();
    popup.Button1_Click();
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(noes, 0);
    Step(0.5f);
    EXPECT_FALSE(Shown("TwoOptionsPopup/View"));

    // The second action may be null here, as "Yes" is never tapped. The count of noes starts at 0,
    // since the refused click above did not add to it.
    popup.Open("Again?", "No", "Yes", [&] { ++noes; }, nullptr);
    Step(0.8f);
    Tap("Button1");
    EXPECT_EQ(noes, 1) << "a new opening is answered again";
}

TEST_F(GlobalPopupsTest, AMessageClosesItselfAfterItsWaitUnlessClosedOrOpenedAgainMeanwhile) {
    auto& popup = Popup<InfoPopup>();
    int closes = 0;
    popup.Open("Note", "Five seconds", 5.0f, [&] { ++closes; });
    // 4.9 s and then 5.1 s: the two steps bracket the five-second wait.
    Step(4.9f);
    EXPECT_TRUE(Shown("InfoPopup/View"));
    Step(0.2f);
    EXPECT_EQ(closes, 1) << "closed by its timer, which ran the close action";
    // The close action has already run when the timer fires; the view needs this further time to
    // fade out.
    Step(0.5f);
    EXPECT_FALSE(Shown("InfoPopup/View"));

    popup.Open("Note", "By hand", 5.0f, [&] { ++closes; });
    Step(1.0f);
    popup.Close();
    EXPECT_EQ(closes, 2) << "the action runs at the manual close";
    Step(0.5f);
    // Opened again within the first wait: the older timer does not close it early.
    popup.Open("Note", "Again", 5.0f, [&] { ++closes; });
    // The first opening was closed after 1 s and reopened 0.5 s later, so its five-second timer
    // would fall due about 3.5 s into this one. Four seconds pass that point without reaching the
    // new timer.
    Step(4.0f);
    EXPECT_TRUE(Shown("InfoPopup/View"));
    EXPECT_EQ(closes, 2);
    // 5.5 s into this opening, past its own wait.
    Step(1.5f);
    EXPECT_EQ(closes, 3) << "its own timer closes it";

    popup.Open("Note", "No timer", 0.0f, [&] { ++closes; });
    Step(10.0f);
    EXPECT_TRUE(Shown("InfoPopup/View")) << "a wait of 0 leaves it open";
}

TEST_F(GlobalPopupsTest, TheControllerClosesEveryRegisteredPopupButTheCallerAndStaysTheOnlyOne) {
    auto* controller = GlobalPopupController::Instance();
    ASSERT_NE(controller, nullptr);
    int infoCloses = 0;
    Popup<InfoPopup>().Open("A", "B", 0.0f, [&] { ++infoCloses; });
    Popup<ExchangePopup>().Open("C", nullptr);
    Step(0.8f);
    const Engine::Transform* exchange = &Popup<ExchangePopup>().GetTransform();
    // The first argument is the transform of the popup to spare, which lets a popup close the
    // others while it opens.
    controller->KillPopups(exchange, true);
    Step(0.5f);
    // Closing through the controller runs the popup's close action just as a close by hand does,
    // and once.
    EXPECT_EQ(infoCloses, 1);
    EXPECT_FALSE(Shown("InfoPopup/View"));
    EXPECT_TRUE(Shown("ExchangePopup/View")) << "the caller is left alone";

    // A second controller removes its own object; the first stays.
    const Engine::Ref<GlobalPopupController> second(scene.CreateObject("Second").AddComponent<GlobalPopupController>());
    // The removal shows after a tick. The Ref can be asked whether the component still lives,
    // where a plain pointer would dangle.
    Step(0.0f);
    EXPECT_FALSE(second.Alive());
    EXPECT_EQ(GlobalPopupController::Instance(), controller);
}

} // namespace
