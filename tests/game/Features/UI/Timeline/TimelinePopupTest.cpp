// The ages popup in the main scene: one card per announced age, which ages are unlocked and how
// far the black line has come, opened with the home screen's ages button, and the evolve's slide.
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/UI/Timeline/AgeUI.h"
#include "game/Features/UI/Timeline/TimelinePopup.h"
#include "tests/support/GameSceneTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

// The helpers look everything up again on each call. An announcement replaces the cards, so a card
// pointer kept from before it must not be used afterwards.
class TimelinePopupTest : public TestSupport::GameSceneTest {
protected:
    /// A returning player at `age`, with a free evolve pending when `freeSkip`.
    void Start(int age, bool freeSkip = false) {
        // The age and the free evolve come from the save, so the record is written before the
        // scene starts.
        Game::DB::GameData record = TestSupport::ReturningPlayer();
        record.CurrentTimeline = age;
        record.FreeSkip = freeSkip;
        data.Write("GameData.json", Game::DB::GameDataJson::Write(record));
        StartScene();
        Run(3.5f); // past the splash
    }
    /// The upgrade screen's evolve button pressed.
    void Evolve() {
        Click("UpgradeTab");
        // The evolve button belongs to the screen the tab opens, hence the time between the two
        // presses.
        Run(0.6f);
        Click("EvolveAgeButton");
    }
    Engine::Transform& Content() {
        // The flag makes the search include inactive objects; the view is inactive while closed,
        // and the tests also read it then.
        return *scene->FindObject("TimelineManager", true)->GetTransform().Find("AgesView/Frame/Viewport/Content");
    }
    // Zero shows the first age, and each further age moves the content one viewport width to the
    // left: age 2 rests at minus two widths.
    float ContentX() { return Content().GetGameObject().GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x; }
    float ViewportWidth() {
        return Content().Parent()->GetGameObject().GetComponent<Engine::UI::RectTransform>()->Size().x;
    }
    std::vector<AgeUI*> Cards() {
        std::vector<AgeUI*> cards;
        // Inactive children are skipped, so that index i in the result is the card of age i.
        for (Engine::Transform* child : Content().Children())
            if (child->GetGameObject().ActiveSelf()) cards.push_back(child->GetGameObject().GetComponent<AgeUI>());
        return cards;
    }
    // The index is not checked, so a test has to be sure of the number of cards first.
    float Progress(int card) { return Cards()[static_cast<std::size_t>(card)]->LineBlack()->LineProgress(); }
    std::vector<Game::TimelineSystem::Timeline*> Ages(std::size_t count) {
        const auto& shipped = scene->FindObjectOfType<Game::TimelineSystem::TimelineManager>(true)->Timelines();
        std::vector<Game::TimelineSystem::Timeline*> ages;
        // Wraps round when more ages are asked for than are shipped: with three shipped, a count
        // of 5 gives ages 0, 1, 2, 0, 1.
        for (std::size_t i = 0; i < count; ++i) ages.push_back(shipped[i % shipped.size()].Get());
        return ages;
    }
    float ButtonScale() {
        return scene->FindObject("AgesCloseButton", true)->GetTransform().LocalScale().x;
    }
    std::string Title() {
        return scene->FindObject("TabNavigator", true)->GetTransform().Find("Title/Text")->GetGameObject()
            .GetComponent<Engine::UI::Text>()->GetText();
    }
};

TEST_F(TimelinePopupTest, TheCardsUnlockUpToTheCurrentAgeAndTheLinesIntoReachedAgesFill) {
    Start(0);
    struct Case {
        int count, current;
    };
    // The cases cover a single age, the first, a middle and the last age as the current one, and
    // lists longer than the shipped one.
    for (const Case c : {Case{1, 0}, Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{4, 2}, Case{5, 4}}) {
        SCOPED_TRACE("ages " + std::to_string(c.count) + ", current " + std::to_string(c.current));
        const auto ages = Ages(static_cast<std::size_t>(c.count));
        // Announced straight on the bus, so the popup is tested with any list and current age,
        // whatever the save says.
        BusSystem::CallSendTimelineData(ages, c.current);
        Run(1.0f / 60.0f); // the old cards go at the frame's end
        ASSERT_EQ(Cards().size(), static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            EXPECT_EQ(Cards()[static_cast<std::size_t>(i)]->IsUnlocked, i <= c.current);
            // A card's line leads to the next age. The rebuild leaves the line into the current
            // age empty: with current 2 only card 0 is full, and card 1 waits for the show.
            EXPECT_EQ(Progress(i), i <= c.current - 2 ? 1.0f : 0.0f) << "after the rebuild";
        }
        Click("AgesButton");
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            // The show also fills the line into the current age, so with current 2 cards 0 and 1
            // are full. The last card has no next age and its line stays empty.
            const bool full = i + 1 < c.count && i + 1 <= c.current;
            EXPECT_EQ(Progress(i), full ? 1.0f : 0.0f) << "after the show: the line into the last age too";
        }
        EXPECT_FLOAT_EQ(ContentX(), -ViewportWidth() * static_cast<float>(c.current)) << "the current age fills the view";
        Run(1.0f); // grown to its size
        Click("AgesCloseButton");
        Run(0.5f);
        EXPECT_FALSE(scene->FindObject("AgesView", true)->ActiveSelf()) << "closed";
    }
}

TEST_F(TimelinePopupTest, TheAgesButtonOpensTheViewOnTheAnnouncedAgeWithItsPriceAndLabel) {
    Start(1);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "AgesCloseButton").problem, Engine::UI::TapProblem::Hidden);
    Click("AgesButton");
    Run(1.0f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "AgesCloseButton").problem, Engine::UI::TapProblem::None);
    ASSERT_EQ(Cards().size(), 3u);
    const void* popup = scene->FindObjectOfType<TimelinePopup>(true);
    const auto receivers = BusSystem::SendTimelineData.Receivers();
    // Receivers are compared by address, so a popup that subscribed both at start-up and on being
    // enabled would count 2.
    EXPECT_EQ(std::count(receivers.begin(), receivers.end(), popup), 1) << "bound at start-up and enabled since: once";
    EXPECT_EQ(Cards()[1]->GetGameObject().Name(), "Iron Age");
    const auto text = [&](const std::string& name) {
        return scene->FindObject(name, true)->GetComponent<Engine::UI::Text>()->GetText();
    };
    EXPECT_EQ(text("OrWin"), "Or win Iron Age");
    EXPECT_EQ(scene->FindObject("Evolve", true)->GetTransform().Find("Price/Text")->GetGameObject()
                  .GetComponent<Engine::UI::Text>()->GetText(),
              "1500");
    // Covered differs from Hidden above: the play button is still shown, but something lies over
    // it and would take the tap.
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "PlayButton").problem, Engine::UI::TapProblem::Covered) << "the view covers home";
}

TEST_F(TimelinePopupTest, AnEvolveSlidesToTheNextAgeFillingItsLineThenOpensHomeAndBringsTheButtonBack) {
    // The free evolve lets the press succeed without depending on the player's gold.
    Start(0, true);
    Evolve();
    const float w = ViewportWidth();
    EXPECT_FLOAT_EQ(ContentX(), 0.0f) << "on the age left";
    EXPECT_EQ(ButtonScale(), 0.0f);
    Run(1.0f); // two frame ends and a second
    // One second after the press the slide has not begun; 0.2 s later it is under way, and after
    // another 0.3 s it has ended.
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    EXPECT_EQ(Progress(0), 0.0f);
    Run(0.2f);
    const float x = ContentX();
    // Both bounds are strict, so the sample is taken in mid-slide; at either end the comparison of
    // line and position would prove little.
    EXPECT_LT(x, 0.0f);
    EXPECT_GT(x, -w);
    // A quarter of a width travelled, x = -w/4, must give a line progress of 0.25.
    EXPECT_NEAR(Progress(0), -x / w, 1e-4f) << "the line fills in step with the slide";
    Run(0.3f);
    EXPECT_FLOAT_EQ(ContentX(), -w);
    EXPECT_EQ(Progress(0), 1.0f);
    EXPECT_EQ(Title(), "Home") << "the home tab opens";
    // The button grows back only after the slide, from the scale of zero seen right after the
    // press.
    Run(0.5f);
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
    EXPECT_TRUE(Cards()[1]->IsUnlocked);
    EXPECT_FALSE(Cards()[2]->IsUnlocked);
}

TEST_F(TimelinePopupTest, AnEvolveFromTheLastAgeSlidesBackToTheFirstWithOnlyItUnlocked) {
    Start(2, true);
    Evolve();
    // The last of three ages has index 2, so the slide starts two widths to the left and runs
    // rightwards to zero.
    EXPECT_FLOAT_EQ(ContentX(), -2.0f * ViewportWidth()) << "on the last age";
    Run(2.5f);
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->IsUnlocked);
    EXPECT_FALSE(cards[1]->IsUnlocked);
    // With the first age current again no later age is reached, so each line has to be empty,
    // those filled before the evolve included.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Progress(i), 0.0f) << "no line animated, card " << i;
    EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
}

} // namespace
