// The interface's animation utilities, timed by the scene's clock: label pops, the popups'
// bouncy growth, the slide-in, and a button's press feedback.
#include "tests/engine/ui/UIScene.h"

#include "engine/haptics/RecordingHaptics.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/UI/Animations/ButtonAnimator.h"
#include "game/Features/UI/Animations/LabelAnimationUtility.h"
#include "game/Features/UI/Animations/PopupAnimationUtility.h"
#include "game/Features/UI/Animations/TabAnimationUtility.h"

using namespace Game::UISystem;

namespace {

// Plays each animation on a test scene advanced in steps of 0.01 s and checks positions, scales
// and alphas at chosen moments. Labels and popups are started by calling the utilities directly,
// with completion callbacks that count or set a flag; the button's feedback is driven by pointer
// events instead. Nothing moves between calls to Seconds, so a value read straight after a start
// is the one the animation sets at once.
class AnimationUtilitiesTest : public UITest::UIScene {
protected:
    struct Label {
        Engine::UI::RectTransform* rect;
        Engine::UI::CanvasGroup* group;
    };
    Label MakeLabel(const std::string& name) {
        Engine::UI::RectTransform& rect = Element(name, {0, 0}, {100, 40});
        return {&rect, &rect.GetGameObject().AddComponent<Engine::UI::CanvasGroup>()};
    }
    // Adding 0.5 before the cast rounds to the nearest whole tick: 0.35 s gives 35 ticks even if
    // the float product falls just below 35, where plain truncation would give 34.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 100.0f + 0.5f); ++i) scene.Tick(0.01f);
    }
};

TEST_F(AnimationUtilitiesTest, ALabelPopRisesShowsAndFadesOnItsDefaultTimes) {
    Label label = MakeLabel("Wave");
    int completed = 0;
    const FadeInMoveUpFadeOutConfig config;
    LabelAnimationUtility::FadeInMoveUpFadeOut(*label.group, *label.rect, config, [&] { ++completed; }, true);
    Seconds(0.5f);
    EXPECT_NEAR(label.group->Alpha(), 1.0f, 1e-4f) << "fully shown after 0.5 s";
    Seconds(0.5f);
    EXPECT_NEAR(label.rect->AnchoredPosition().y, 50.0f, 1e-3f) << "at its height after 1 s";
    // Brings the total to 2.05 s, just past the start of the fade at 2 s. The next half second
    // ends at 2.55 s, just past the end at 2.5 s.
    Seconds(1.05f);
    EXPECT_LT(label.group->Alpha(), 1.0f) << "fading from 2 s";
    EXPECT_EQ(completed, 0);
    Seconds(0.5f);
    EXPECT_NEAR(label.group->Alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(completed, 1) << "done at 2.5 s";
}

TEST_F(AnimationUtilitiesTest, AResetOfOneLabelNeverStopsAnotherLabelsPop) {
    Label first = MakeLabel("First"), second = MakeLabel("Second");
    int firstDone = 0, secondDone = 0;
    const FadeInMoveUpFadeOutConfig config;
    LabelAnimationUtility::FadeInMoveUpFadeOut(*first.group, *first.rect, config, [&] { ++firstDone; }, true);
    Seconds(1.0f);
    LabelAnimationUtility::FadeInMoveUpFadeOut(*second.group, *second.rect, config, [&] { ++secondDone; }, true);
    // The first pop has now run 2.6 s, past its 2.5 s, although the second was started during it.
    // The second has run 1.6 s and is still unfinished when it is reset below.
    Seconds(1.6f);
    EXPECT_EQ(firstDone, 1) << "the first label's pop ran to its end";
    // Resetting the same label stops its own pop without its completion.
    LabelAnimationUtility::FadeInMoveUpFadeOut(*second.group, *second.rect, config, [&] { secondDone += 10; }, true);
    Seconds(3.0f);
    // Exactly 10 means that only the restarted pop completed; 11 would mean that the stopped one
    // had called its callback as well.
    EXPECT_EQ(secondDone, 10);
}

TEST_F(AnimationUtilitiesTest, PopupsGrowWithABounceShrinkAwayAndSlideInFromTheLeft) {
    Engine::UI::Image& background = Picture("Background", {0, 0}, {1080, 1920});
    Engine::UI::RectTransform& frame = Element("Frame", {300, 0}, {400, 400});
    int grown = 0;
    PopupAnimationUtility::BouncyScaleUp(frame, background, [&] { ++grown; }, true, 0.75f);
    EXPECT_EQ(frame.GetTransform().LocalScale(), glm::vec3(0.0f));
    Seconds(0.35f);
    // Halfway through the 0.7 s the frame is larger than its final size: it overshoots to 1.065
    // and then settles back to 1.
    EXPECT_NEAR(frame.GetTransform().LocalScale().x, 1.065f, 1e-3f);
    EXPECT_NEAR(background.GetColor().a, 0.75f, 1e-3f);
    Seconds(0.35f);
    EXPECT_NEAR(frame.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(grown, 1);

    PopupAnimationUtility::ScaleDown(frame, background, nullptr);
    Seconds(0.3f);
    EXPECT_NEAR(frame.GetTransform().LocalScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(background.GetColor().a, 0.0f, 1e-4f);

    auto& group = frame.GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
    group.SetAlpha(0.0f);
    PopupAnimationUtility::LeftRightFade(frame, group, Engine::Tweening::Ease::InSine, nullptr);
    // The frame stood at x = 300. The call moves it to -20 immediately and then slides it back to
    // where it was, so the layout's position is also the target.
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().x, -20.0f) << "always from x = -20";
    Seconds(0.3f);
    EXPECT_NEAR(frame.AnchoredPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(group.Alpha(), 1.0f, 1e-4f);
}

TEST_F(AnimationUtilitiesTest, TheTabBarFadesOutDownAndBackUpToTheBouncesDistance) {
    Label bar = MakeLabel("Bar");
    const FadeInMoveUpFadeOutConfig fade;
    MoveConfig bounce;
    // Differs from the 50 units of the default fade, so the end position shows which of the two
    // configurations set the distance.
    bounce.MoveDistance = 24.0f;
    bool gone = false;
    TabAnimationUtility::FadeOutMoveDown(*bar.group, *bar.rect, fade, [&] { gone = true; }, true);
    Seconds(1.0f);
    EXPECT_TRUE(gone);
    EXPECT_NEAR(bar.rect->AnchoredPosition().y, -50.0f, 1e-3f);
    EXPECT_NEAR(bar.group->Alpha(), 0.0f, 1e-4f);
    TabAnimationUtility::FadeInMoveUp(*bar.group, *bar.rect, fade, bounce,
                                      [&] { TabAnimationUtility::MoveDown(*bar.rect, bounce); }, true);
    // The bar travels from -50 to 24 here. Its completion callback then starts MoveDown, which
    // takes it to -24 in the next 0.3 s.
    Seconds(1.0f);
    EXPECT_NEAR(bar.rect->AnchoredPosition().y, 24.0f, 1e-3f) << "up by the bounce's distance";
    Seconds(0.3f);
    EXPECT_NEAR(bar.rect->AnchoredPosition().y, -24.0f, 1e-3f) << "then resting below by it";
}

TEST_F(AnimationUtilitiesTest, AButtonShrinksUnderTheFingerWithAVibrationEvenWhenItDoesNotTakePresses) {
    auto haptics = std::make_shared<Engine::RecordingHaptics>();
    // Vibration is set for the whole program and not for this scene, so the recorder is taken out
    // again at the end of the test, or later tests would go on using it.
    Game::Main::Vibration::Use(haptics, nullptr);
    int clicks = 0;
    Engine::UI::Button& button = Pressable("Button", {0, 0}, {300, 120}, clicks);
    button.GetGameObject().AddComponent<ButtonAnimator>();
    // Switches off clicks but not the feedback: the scale and the vibration must still respond,
    // while the click count stays at 0.
    button.SetInteractable(false);
    Step();
    auto& pointers = scene.System<Engine::Pointers>();
    pointers.Report({1, Engine::PointerPhase::Down, ui().CanvasToFrame(kCentre)});
    Seconds(0.2f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.9f, 1e-3f);
    // One pulse for the press; it is counted before the finger lifts.
    EXPECT_EQ(haptics->Count(Engine::HapticPulse::Selection), 1);
    pointers.Report({1, Engine::PointerPhase::Up, ui().CanvasToFrame(kCentre)});
    Seconds(0.2f);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(clicks, 0);
    Game::Main::Vibration::Use(nullptr, nullptr);
}

} // namespace
