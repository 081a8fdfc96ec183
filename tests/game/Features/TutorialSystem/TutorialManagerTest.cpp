// The tutorials in the main scene: what each step of the first one unlocks, points at and lifts,
// the opening prompt on the play button, the evolve tutorial's start, and the mends: a missing
// button is named and locks nothing, the debug console's buttons stay free, lifts are exact.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/TutorialSystem/TutorialManager.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/StoneAgePrices.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using Game::Main::BusSystem;
using Game::TutorialSystem::TutorialManager;

namespace {

// Runs the main scene over a saved player record and checks what the tutorials leave pressable,
// pointed at, lifted above the mask and saved. Start writes the record, builds the scene and runs
// it past the splash; tests then drive the manager by real clicks, by direct calls to
// ShowUserInput and ContinuePlaying, or by the BusSystem's return to the menu. The helpers read
// the result back from the scene as lists of names, so one comparison shows both what is there and
// what should not be. A test that goes through several records has to call TearDownScene between
// them, because each Start builds a new scene over the same data folder.
class TutorialManagerTest : public TestSupport::GameSceneTest {
protected:
    /// The main scene over `record`, past the splash; `renamed` loses its tutorial name first.
    void Start(const Game::DB::GameData& record, const std::string& renamed = "", bool debugConsoleButton = false) {
        // The record has to be on disk before the scene starts, since the game loads its state
        // from this file.
        data.Write("GameData.json", Game::DB::GameDataJson::Write(record));
        StartScene();
        // Renaming before the frames below run means the button is already missing when the
        // manager looks its buttons up by name.
        if (!renamed.empty()) scene->FindObject(renamed, true)->SetName(renamed + "Renamed");
        if (debugConsoleButton) {
            // The console is recognised by the name of its root object. Its button takes the name
            // of the menu's play button on purpose, so a lookup by name alone would confuse the
            // two.
            Engine::GameObject& console = scene->CreateObject(std::string(TutorialManager::kDebugConsoleRootName));
            AddButton("PlayButton", &console, 0.0f);
        }
        Run(3.5f);
    }
    Engine::UI::Button& AddButton(const std::string& name, Engine::GameObject* parent, float y) {
        Engine::GameObject& object = scene->CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<Engine::UI::RectTransform>().SetSizeDelta({200, 100});
        object.GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, y});
        object.AddComponent<Engine::UI::Image>();
        return object.AddComponent<Engine::UI::Button>();
    }
    TutorialManager& Tutorial() { return *scene->FindObjectOfType<TutorialManager>(true); }
    // Searches inactive objects too and returns the first match, or null if there is none. Most
    // callers dereference the result at once, so a wrong name crashes the test instead of failing
    // it.
    Engine::UI::Button* ButtonNamed(const std::string& name) {
        for (Engine::UI::Button* button : scene->FindObjectsOfType<Engine::UI::Button>(true))
            if (button->GetGameObject().Name() == name) return button;
        return nullptr;
    }
    // Sorted, so a comparison does not depend on the order of objects in the scene. Buttons under
    // the debug console's root are left out because the tutorial never locks them, and they would
    // otherwise turn up in every expected list.
    std::vector<std::string> Interactable() {
        std::vector<std::string> names;
        for (Engine::UI::Button* button : scene->FindObjectsOfType<Engine::UI::Button>(true))
            if (button->Interactable() && button->GetGameObject().GetTransform().Root()->GetGameObject().Name() !=
                                              TutorialManager::kDebugConsoleRootName)
                names.push_back(button->GetGameObject().Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    // False covers both a hidden object and one that does not exist, so a misspelt name passes
    // wherever the test expects something to be hidden.
    bool Shown(const std::string& name) {
        const Engine::GameObject* object = scene->FindObject(name, true);
        return object && object->ActiveInHierarchy();
    }
    // Hands come back in the order of this list, not sorted. A new hand has to be added here, or
    // the checks that no hand is shown will not notice it.
    std::vector<std::string> ShownHands() {
        std::vector<std::string> hands;
        for (const char* hand : {"UpgradeCardHand", "PlayButtonHand", "HomeButtonHand", "UpgradeTabHand", "UpgradeBaseHand",
                                 "GearUpgradeHand", "EvolveButtonHand"})
            if (Shown(hand)) hands.push_back(hand);
        return hands;
    }
    /// The names of the objects lifted above the mask: a canvas of their own at order 1000.
    std::vector<std::string> Lifted() {
        std::vector<std::string> names;
        for (Engine::UI::Canvas* canvas : scene->FindObjectsOfType<Engine::UI::Canvas>(true))
            if (canvas->OverrideSorting() && canvas->SortingOrder() == 1000) names.push_back(canvas->GetGameObject().Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Whether the hand's fingertip (its pivot) stands on the button's centre.
    bool HandOn(const std::string& hand, const std::string& button) {
        const glm::vec3 tip = scene->FindObject(hand, true)->GetTransform().Position();
        const glm::vec3 centre = ButtonNamed(button)->GetGameObject().GetComponent<Engine::UI::RectTransform>()->WorldCenter();
        // Only x and y are compared, with a tolerance of one unit, so a difference in depth
        // between hand and button does not matter.
        return glm::distance(glm::vec2(tip), glm::vec2(centre)) < 1.0f;
    }
    float TimeScale() { return scene->GetTime().TimeScale(); }
    // A file that cannot be read as a record gives a default GameData, so a failed save shows up
    // as a failed expectation on its fields and not as an exception.
    Game::DB::GameData Saved() { return Game::DB::GameDataJson::Read(data.Read("GameData.json")).record.value_or(Game::DB::GameData{}); }
    using Names = std::vector<std::string>;
};

TEST_F(TutorialManagerTest, ANewPlayerMayPressOnlyPlayLiftedWithItsHandAndPlayRemovesThePrompt) {
    Start(Game::DB::GameData::NewPlayer());
    EXPECT_EQ(Interactable(), Names{"PlayButton"});
    EXPECT_EQ(ShownHands(), Names{"PlayButtonHand"});
    EXPECT_EQ(Lifted(), Names{"PlayButton"});
    Run(0.5f);
    EXPECT_TRUE(Shown("TutorialMask"));
    // PlanTap reports what would stop a tap at that place. The shop tab is not lifted, so the mask
    // lies over it, while the lifted play button can still be clicked below.
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, Engine::UI::TapProblem::Covered) << "under the mask";
    Click("PlayButton");
    Run(0.1f);
    EXPECT_TRUE(ShownHands().empty());
    EXPECT_TRUE(Lifted().empty());
    EXPECT_FALSE(Shown("TutorialMask"));
}

// Walks through the five steps in order. Nothing is bought here: ContinuePlaying is called
// directly, and the 200 gold only keeps steps 3 and 4 from being passed over as unaffordable.
TEST_F(TutorialManagerTest, EachStepUnlocksOneButtonPointsAtItLiftsItAndShowsItsText) {
    Game::DB::GameData rich = Game::DB::GameData::NewPlayer();
    rich.GoldCoins = 200; // the base's and the gear's next levels are affordable
    Start(rich);
    Click("PlayButton");
    struct Step {
        int step;
        const char* button;
        const char* hand;
        Names lifted;
        const char* text; // none: ""
    };
    // Step 1 lifts nothing although it has a hand, and step 4 lifts the EnergyCard while the
    // button left pressable is GearUpgradeButton, so the lifted object and the unlocked button are
    // listed separately.
    const Step steps[] = {
        {0, "UpgradeCard", "UpgradeCardHand", {"UpgradeCard"}, "TextUpgradeCard"},
        {1, "CHomeButton", "HomeButtonHand", {}, ""},
        {2, "UpgradeTab", "UpgradeTabHand", {"UpgradeTab"}, ""},
        {3, "UpgradeBaseButton", "UpgradeBaseHand", {"UpgradeBaseButton"}, "TextUpgradeBase"},
        {4, "GearUpgradeButton", "GearUpgradeHand", {"EnergyCard"}, "TextGear"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        // Step 0 and 1 come from the level; the others follow from the one before.
        if (s.step <= 1) Tutorial().ShowUserInput(s.step, s.step == 0);
        else Tutorial().ContinuePlaying();
        Run(0.1f);
        // Step 0 alone is shown with the second argument true, and it alone stops time; Run still
        // advances the scene's frames while the scale is 0.
        EXPECT_EQ(TimeScale(), s.step == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(Interactable(), Names{s.button});
        EXPECT_EQ(ShownHands(), Names{s.hand});
        EXPECT_EQ(Lifted(), s.lifted);
        for (const char* text : {"TextUpgradeCard", "TextUpgradeBase", "TextGear"})
            EXPECT_EQ(Shown(text), std::string(text) == s.text) << text;
        // Step 0 does not lead on to step 1 by itself, so it is closed here, before the next pass
        // shows step 1 as the end of a level would.
        if (s.step == 0) {
            Tutorial().ContinuePlaying();
            Run(0.1f);
            EXPECT_EQ(TimeScale(), 1.0f) << "the card used: time runs again";
            EXPECT_TRUE(ShownHands().empty());
            EXPECT_TRUE(Lifted().empty());
            EXPECT_FALSE(Shown("TextUpgradeCard"));
            EXPECT_EQ(Interactable(), Names{"UpgradeCard"}) << "no next step until the level ends: the rest stay locked";
        }
    }
    // Continuing from step 4, the last one, completes the tutorial, which saves the record and
    // gives the buttons back.
    Tutorial().ContinuePlaying();
    Run(0.1f);
    EXPECT_TRUE(Tutorial().IsTutorialPlayed());
    EXPECT_TRUE(Saved().TutorialPlayed) << "completion is saved";
    EXPECT_TRUE(ShownHands().empty());
    EXPECT_TRUE(Lifted().empty());
    EXPECT_TRUE(ButtonNamed("ShopTab")->Interactable()) << "every button as it was at the start";
}

// Each case gives the player an exact amount of gold and follows the steps from the end of the
// level. With base - 1 both purchases are passed over; with base the first purchase leaves 0 and
// the gear step is passed over; with base + gear the first leaves exactly the price of the gear,
// so both steps are shown.
TEST_F(TutorialManagerTest, ThePurchasesTheGoldCannotPayArePassedOverSoNoPlayerIsLockedInFrontOfThem) {
    struct Case {
        int gold;
        bool baseStep;
        bool gearStep; // after the base is bought
    };
    const int base = TestSupport::StoneBasePrice(1), gear = TestSupport::StoneEnergyPrice(1);
    ASSERT_LT(base, gear) << "one gold short of the base buys nothing";
    // The last is the ordinary path: the first level leaves enough for both steps.
    for (const Case c : {Case{base - 1, false, false}, Case{base, true, false}, Case{base + gear, true, true}}) {
        SCOPED_TRACE(c.gold);
        Game::DB::GameData record = Game::DB::GameData::NewPlayer();
        record.GoldCoins = c.gold;
        record.FreeSkip = true; // as the level's win leaves it: the evolve tutorial follows the first
        // The data folder outlives TearDownScene, so purchases from the case before would still
        // count and change the prices. GameData.json needs no such removal because Start
        // overwrites it.
        for (const char* bought : {"Bases", "Energies"}) std::filesystem::remove_all(data / bought); // the case before's
        Start(record);
        // The play button is never clicked here, so its hand would stay visible and appear in
        // every ShownHands list below.
        scene->FindObject("PlayButtonHand", true)->SetActive(false); // the level itself is left out
        Tutorial().ShowUserInput(1, false); // as a level's end shows it
        Tutorial().ContinuePlaying();       // home pressed: the upgrade tab's step
        Run(0.1f);
        Click("UpgradeTab");
        Run(0.6f);
        // Opening the upgrade screen is the moment the gold is checked: if it does not pay for the
        // base, the tutorial is already complete at this point.
        EXPECT_EQ(Tutorial().IsTutorialPlayed(), !c.baseStep);
        if (c.baseStep) {
            EXPECT_EQ(ShownHands(), Names{"UpgradeBaseHand"});
            EXPECT_TRUE(HandOn("UpgradeBaseHand", "UpgradeBaseButton")) << "on its button once the screen has slid in";
            Click("UpgradeBaseButton"); // the gear step is passed over unless the gold left pays it
            Run(0.1f);
            // The purchase has taken its price by now. From base the player has 0 left and the
            // tutorial ends; from base + gear exactly the gear's price remains and the next step
            // appears.
            EXPECT_EQ(Tutorial().IsTutorialPlayed(), !c.gearStep);
        }
        if (c.gearStep) {
            EXPECT_EQ(ShownHands(), Names{"GearUpgradeHand"});
            EXPECT_TRUE(HandOn("GearUpgradeHand", "GearUpgradeButton"));
            Click("GearUpgradeButton"); // 0 gold left
            Run(0.1f);
            EXPECT_TRUE(Tutorial().IsTutorialPlayed());
        }
        EXPECT_TRUE(Saved().TutorialPlayed);
        // Completed on the upgrade screen: the evolve tutorial points at the evolve button at once.
        EXPECT_TRUE(Tutorial().IsEvolveTutorialPlaying());
        // FreeSkip makes the evolve affordable whatever gold is left. The upgrade screen is
        // already open, so the step pointing at the upgrade tab is skipped.
        EXPECT_EQ(ShownHands(), Names{"EvolveButtonHand"});
        const Names lifted = Lifted(); // the play button's lift stays: the level was left out
        EXPECT_NE(std::find(lifted.begin(), lifted.end(), "EvolveAgeButton"), lifted.end());
        // The tab's lift from the first tutorial has to be gone, or it would stand above the mask
        // beside the evolve button.
        EXPECT_EQ(std::find(lifted.begin(), lifted.end(), "UpgradeTab"), lifted.end());
        TearDownScene();
    }
}

// A player who has finished the tutorial gets no hand and no locks. The second part takes away one
// button the manager needs, for a returning and for a new player, and expects the same outcome for
// both: one error naming the button, and a menu that can still be used.
TEST_F(TutorialManagerTest, AReturningPlayerIsLetFreeAndMissingButtonsAreNamedWithoutLockingAnyone) {
    Game::DB::GameData played = Game::DB::GameData::NewPlayer();
    played.TutorialPlayed = true;
    Start(played);
    EXPECT_TRUE(ShownHands().empty());
    EXPECT_TRUE(ButtonNamed("ShopTab")->Interactable());
    TearDownScene();

    for (const bool tutorialPlayed : {true, false}) {
        SCOPED_TRACE(tutorialPlayed ? "returning player" : "new player");
        // Created inside the loop and before Start, so it holds the messages of this start alone
        // and the count of one error is exact for each player.
        Engine::LogCapture log;
        Game::DB::GameData record = Game::DB::GameData::NewPlayer();
        record.TutorialPlayed = tutorialPlayed;
        Start(record, "CHomeButton");
        const auto errors = log.Messages(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Button names have been changed, please fix it properly for tutorial manager to work nice"),
                  std::string::npos);
        EXPECT_NE(errors[0].find("(missing: CHomeButton)"), std::string::npos) << errors[0];
        EXPECT_TRUE(ShownHands().empty());
        EXPECT_EQ(Engine::UI::PlanTap(*scene, "ShopTab").problem, Engine::UI::TapProblem::None) << "nothing locked";
        // This holds for the new player too, whose record said the tutorial was not played:
        // without its button the manager counts it as done, so nothing waits for a step that
        // cannot be shown.
        EXPECT_TRUE(Tutorial().IsTutorialPlayed()) << "a tutorial that cannot lead stands aside";
        TearDownScene();
    }
}

TEST_F(TutorialManagerTest, TheDebugConsolesButtonsAreNeverLockedEvenUnderATutorialName) {
    Start(Game::DB::GameData::NewPlayer(), "", true);
    Engine::UI::Button* console = nullptr;
    // Found through its root's name, since ButtonNamed("PlayButton") could return the menu's
    // button of the same name.
    for (Engine::UI::Button* button : scene->FindObjectsOfType<Engine::UI::Button>(true))
        if (button->GetGameObject().GetTransform().Root()->GetGameObject().Name() == TutorialManager::kDebugConsoleRootName)
            console = button;
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->Interactable());
    EXPECT_EQ(Lifted(), Names{"PlayButton"}) << "the menu's play button, not the console's";
    // Step 1 locks the menu's buttons except CHomeButton, play button included, so this checks the
    // console's button against a second round of locking.
    Tutorial().ShowUserInput(1, false);
    EXPECT_TRUE(console->Interactable());
}

// Shows the same step twice and then moves on once. That single step forward has to remove the
// canvas and raycaster completely, whatever the number of times the tab was lifted, and must not
// touch the play button, which was lifted separately by the opening prompt.
TEST_F(TutorialManagerTest, LiftingTwiceIsHarmlessAndTheUnliftRemovesExactlyWhatItAdded) {
    Game::DB::GameData rich = Game::DB::GameData::NewPlayer();
    rich.GoldCoins = 200;
    Start(rich);
    Engine::GameObject& play = ButtonNamed("PlayButton")->GetGameObject();
    BusSystem::CallReturnMenu(); // nothing for the evolve tutorial yet
    Tutorial().ShowUserInput(2, false);
    Tutorial().ShowUserInput(2, false);
    Run(0.1f);
    // The play button is still listed because it was never clicked, and the tab appears once: a
    // second canvas on it would add its name again.
    EXPECT_EQ(Lifted(), Names({"PlayButton", "UpgradeTab"}));
    Tutorial().ContinuePlaying(); // to step 3: the tab comes down
    Run(0.1f);
    EXPECT_EQ(Lifted(), Names({"PlayButton", "UpgradeBaseButton"}));
    EXPECT_EQ(scene->FindObject("UpgradeTab", true)->GetComponent<Engine::UI::Canvas>(), nullptr) << "its canvas is gone";
    EXPECT_EQ(scene->FindObject("UpgradeTab", true)->GetComponent<Engine::UI::GraphicRaycaster>(), nullptr);
    EXPECT_NE(play.GetComponent<Engine::UI::Canvas>(), nullptr) << "the play button's lift stands";
}

TEST_F(TutorialManagerTest, AHandPulsesFromItsOwnSizeEachTimeItShows) {
    Start(Game::DB::GameData::NewPlayer());
    Engine::Transform& hand = scene->FindObject("PlayButtonHand", true)->GetTransform();
    Run(0.3f);
    EXPECT_GT(hand.LocalScale().x, 1.0f) << "pulsing";
    // With scaled time stopped, a pulse driven by it would freeze, as would happen to the hand of
    // step 0, which pauses the game.
    scene->GetTime().SetTimeScale(0.0f);
    const float before = hand.LocalScale().x;
    Run(0.1f);
    EXPECT_NE(hand.LocalScale().x, before) << "on unscaled time";
    scene->GetTime().SetTimeScale(1.0f);
    Click("PlayButton");
    // If the hand were hidden in the middle of a pulse and kept that size, the next pulse would
    // start from it, and the hand would grow a little each time it was shown.
    EXPECT_FLOAT_EQ(hand.LocalScale().x, 1.0f) << "hidden at its own size";
    // Shown directly, without the manager, so the pulse has to start from the object becoming
    // active.
    hand.GetGameObject().SetActive(true);
    Run(0.25f);
    EXPECT_GT(hand.LocalScale().x, 1.0f);
    EXPECT_LE(hand.LocalScale().x, 1.2f + 1e-4f) << "between its own size and the factor";
}

// The tutorial starts only if the first one is done, this one is not, and the evolve can be had,
// either for at least 500 gold or by a free skip.
TEST_F(TutorialManagerTest, TheEvolveTutorialStartsAtTheMenuOnceTheFirstIsDoneAndTheEvolveIsAffordableOrFree) {
    struct Case {
        const char* name;
        bool tutorialPlayed;
        bool evolvePlayed;
        int gold;
        bool freeSkip;
        bool starts;
    };
    // 500 and 499 gold stand on either side of the price. The last two cases have both 900 gold
    // and a free skip, so nothing but the played flags can hold the tutorial back.
    const Case cases[] = {
        {"enough gold", true, false, 500, false, true},
        {"free evolve", true, false, 0, true, true},
        {"short of gold", true, false, 499, false, false},
        {"already played", true, true, 900, true, false},
        {"first tutorial not done", false, false, 900, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::DB::GameData record = Game::DB::GameData::NewPlayer();
        record.TutorialPlayed = c.tutorialPlayed;
        record.EvolveTutorialPlayed = c.evolvePlayed;
        record.GoldCoins = c.gold; // the first age's evolve costs 500
        record.FreeSkip = c.freeSkip;
        Start(record);
        // With the first tutorial undone the opening prompt is up, so it is dismissed as a player
        // would do before the return to the menu.
        if (!c.tutorialPlayed) Click("PlayButton");
        BusSystem::CallReturnMenu();
        Run(0.1f);
        EXPECT_EQ(Tutorial().IsEvolveTutorialPlaying(), c.starts);
        if (c.starts) {
            EXPECT_EQ(ShownHands(), Names{"UpgradeTabHand"});
            EXPECT_EQ(Lifted(), Names{"UpgradeTab"});
            // Stands in for opening the upgrade tab: the lift and the hand move from the tab to
            // the evolve button.
            Tutorial().ContinueEvolveTutorial();
            Run(0.1f);
            EXPECT_EQ(ShownHands(), Names{"EvolveButtonHand"});
            EXPECT_EQ(Lifted(), Names{"EvolveAgeButton"});
            Tutorial().FinishEvolveTutorial();
            // Read straight from the file, so finishing has to write the record at once, with no
            // further frame run in between.
            EXPECT_TRUE(Saved().EvolveTutorialPlayed);
            EXPECT_TRUE(ShownHands().empty());
        }
        TearDownScene();
    }
}

} // namespace
