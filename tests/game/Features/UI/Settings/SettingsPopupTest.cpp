// The settings in the main scene, met through the top bar's button: the switches flip what is in
// force and store it, the in-game menu's restart is asked first and reloads the level, its home
// ends the level as a loss, and the menu goes when the level ends.
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/PlayerPrefsKeys.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/UI/Settings/SettingsPopup.h"
#include "game/Features/UI/Src/OpenPopups.h"
#include "tests/support/GameSceneTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using Game::Main::BusSystem;
using Game::Main::PlayerPrefsKeys;
using Open = std::vector<std::string>;

namespace {

// Drives the whole game scene with named clicks and simulated seconds, then reads the outcome from
// four places: the two process-wide switches, the preference store, the list of open popups and
// the info log. A test first goes through StartOnTheMenus or StartALevel, since the same
// SettingsButton opens the settings on the menus and the in-game menu during a level. Checks
// placed straight after a click, with no Run between, show that the effect belongs to the press
// itself; those after a Run allow for animations.
class SettingsPopupTest : public TestSupport::GameSceneTest {
protected:
    void TearDown() override {
        GameSceneTest::TearDown();
        // The switches are process-wide: the next test starts with both on.
        Game::Main::AudioManager::AudioState = true;
        Game::Main::Vibration::SetVibrationState(true);
    }

    // The configuration has to be in the data folder before StartScene, so that the scene starts
    // with it. The 3.5 seconds then let the start-up splash pass before anything is clicked.
    void StartOnTheMenus() {
        // No head-start offer at a level's start: only the menus these tests open.
        data.Write("remote-config.json", R"({"RewardedEnergyData": ""})");
        StartScene();
        Run(3.5f);
    }
    void StartALevel() {
        StartOnTheMenus();
        Click("PlayButton");
        Run(1.0f);
    }
    Open Opened() const { return Game::UISystem::OpenPopups(*scene); }
    // Opens the store anew on each call, so the answer is what the data folder holds, not a value
    // remembered by the test. GetInt cannot say that a key is absent, so -1000 stands for that: an
    // absent key gives nullopt, a stored 0 gives 0. A test must not store -1000 itself.
    std::optional<int> Stored(std::string_view key) const {
        const auto store = Engine::IO::PreferenceStore::OpenInDataFolder();
        const int missing = -1000;
        const int value = store.GetInt(key, missing);
        return value == missing ? std::nullopt : std::optional<int>(value);
    }
    // The knob's offset inside its switch: 36 when on, -36 when off, and between the two while it
    // slides.
    float KnobX(const char* switchName) const {
        return scene->FindObject(switchName, true)->GetTransform().Find("Knob")->GetGameObject()
            .GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x;
    }
    // Counts whole lines that are equal to the given one, since the start of the test. A line for
    // level 10 would not count as one for level 1.
    int Logged(const char* line) const {
        const auto info = log.Messages(Engine::LogLevel::Info);
        return static_cast<int>(std::count(info.begin(), info.end(), line));
    }

    Engine::LogCapture log;
};

// Four cases for each of two switches make eight scene starts. In the last case 7 reads as on, the
// first press stores 0 and the second stores 1, so the 7 never comes back.
TEST_F(SettingsPopupTest, EachPressFlipsTheSettingInForceStoresItAndSlidesItsSwitch) {
    struct Case {
        const char* name;
        std::optional<int> stored; // before the game starts
        bool onAtStart;
        std::vector<int> storedAfterEachPress;
    };
    const Case cases[] = {
        {"a fresh install", std::nullopt, true, {0, 1}},
        {"stored off", 0, false, {1, 0}},
        {"stored on", 1, true, {0, 1}},
        {"a stored value other than 0 or 1 counts as on, and the first press turns it off", 7, true, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, switchName] : {std::pair{PlayerPrefsKeys::AudioState, "SoundSwitch"},
                                              std::pair{PlayerPrefsKeys::VibrationState, "VibrationSwitch"}}) {
            SCOPED_TRACE(switchName);
            {
                // All rounds share one data folder, so the key is set or deleted each time;
                // otherwise a round could start from what an earlier one stored. The block lets go
                // of this store before the game starts and opens its own.
                auto store = Engine::IO::PreferenceStore::OpenInDataFolder();
                if (c.stored)
                    store.SetInt(key, *c.stored);
                else
                    store.DeleteKey(key);
            }
            StartOnTheMenus();
            // A copy, since clang 14 cannot capture a structured binding.
            const auto inForce = [setting = key] {
                return setting == PlayerPrefsKeys::AudioState ? Game::Main::AudioManager::AudioState
                                                              : Game::Main::Vibration::VibrationState();
            };
            // Checked before the popup is opened: the stored value takes effect at start-up, not
            // when the settings are first shown.
            EXPECT_EQ(inForce(), c.onAtStart);
            Click("SettingsButton");
            Run(1.0f);
            ASSERT_EQ(Opened(), Open{"SettingsPopup"}) << "the settings face on the menus";
            EXPECT_FLOAT_EQ(KnobX(switchName), c.onAtStart ? 36.0f : -36.0f) << "shown at once on opening";
            bool on = c.onAtStart;
            for (int storedAfter : c.storedAfterEachPress) {
                Click(switchName);
                on = !on;
                // No time has run since the click, so both the value in force and the stored one
                // must change within the press. Only the knob needs the half second that follows.
                EXPECT_EQ(inForce(), on);
                EXPECT_EQ(Stored(key), storedAfter);
                Run(0.5f);
                EXPECT_FLOAT_EQ(KnobX(switchName), on ? 36.0f : -36.0f);
            }
            TearDownScene();
            // These two outlive the scene. The "stored off" rounds end switched off again (0, 1,
            // 0), and without the reset the next scene would start from that.
            Game::Main::AudioManager::AudioState = true;
            Game::Main::Vibration::SetVibrationState(true);
        }
    }
}

TEST_F(SettingsPopupTest, ASecondPressDuringTheSlideTurnsItBackFromWhereItGot) {
    StartOnTheMenus();
    Click("SettingsButton");
    Run(1.0f);
    Click("SoundSwitch");
    Run(0.05f);
    const float midway = KnobX("SoundSwitch");
    // Strictly between the two ends: the slide has begun and is not over, so the second press
    // really does interrupt it.
    EXPECT_LT(midway, 36.0f);
    EXPECT_GT(midway, -36.0f);
    Click("SoundSwitch");
    Run(0.5f);
    EXPECT_FLOAT_EQ(KnobX("SoundSwitch"), 36.0f) << "the first slide no longer pulls it off";
    EXPECT_TRUE(Game::Main::AudioManager::AudioState);
}

TEST_F(SettingsPopupTest, DuringALevelTheButtonOpensTheInGameMenuWhoseRestartIsAskedFirst) {
    StartALevel();
    Click("SettingsButton");
    Run(1.0f);
    EXPECT_EQ(Opened(), Open{"GameMenu"});
    Click("RestartButton");
    Run(1.0f);
    // The question opens on top of the menu and leaves it open, so both are listed, the menu
    // first.
    EXPECT_EQ(Opened(), (Open{"GameMenu", "TwoOptionsPopup"}));
    Click("Button1"); // "No"
    Run(1.0f);
    EXPECT_TRUE(Opened().empty()) << "no closes the question and the menu";
    EXPECT_EQ(Logged("Level_Fail_1"), 0) << "the level goes on";
    EXPECT_TRUE(scene->FindObject("GamePanel", true)->ActiveSelf());
}

TEST_F(SettingsPopupTest, AConfirmedRestartReportsTheLossDropsTheAttemptsCoinsAndStartsTheLevelWhole) {
    StartOnTheMenus();
    // These references are taken once and used again after the restart, so the test also relies on
    // the restart reloading the level within the same scene, with the same objects.
    auto& base = *scene->FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>(true);
    auto& coins = *scene->FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true)->GetCoinManager();
    auto& record = *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData();
    const auto gold = record.GoldCoins;
    // Must come before PlayButton: what is pending when the level starts belongs to earlier play,
    // what is added afterwards to this attempt. Here 5 + 12 = 17 are pending at the restart, which
    // drops the 12 and leaves 5.
    coins.AddTemporaryCoins(5); // kept pending by a retry of the level before
    Click("PlayButton");
    Run(1.0f);
    coins.AddTemporaryCoins(12); // this attempt's
    const float whole = base.Health();
    Run(40.0f); // the base takes hits
    // An assertion that stops the test, because with an unhurt base the later comparison with the
    // whole health would hold even if nothing had been reloaded.
    ASSERT_LT(base.Health(), whole);
    Click("SettingsButton");
    Run(1.0f);
    Click("RestartButton");
    Run(1.0f);
    Click("Button2"); // "Yes"
    // Nothing has run since the "Yes", so the report, the fresh health and the dropped coins are
    // all the work of that one click.
    EXPECT_EQ(Logged("Level_Fail_1"), 1);
    EXPECT_EQ(Logged("Level_Start_1"), 1) << "a start is reported by the play button only";
    EXPECT_FLOAT_EQ(base.Health(), whole) << "the level loaded afresh";
    EXPECT_EQ(coins.TemporaryCoins(), 5) << "the abandoned attempt's coins are not banked later, the retry's kept";
    EXPECT_EQ(record.GoldCoins, gold);
    Run(1.0f);
    EXPECT_TRUE(Opened().empty()) << "no result panel after a leave";
    EXPECT_TRUE(scene->FindObject("GamePanel", true)->ActiveSelf()) << "the level runs again";
    Click("SettingsButton");
    Run(1.0f);
    EXPECT_EQ(Opened(), Open{"GameMenu"}) << "still a level running";
}

TEST_F(SettingsPopupTest, HomeFromTheInGameMenuEndsTheLevelAsALossWhoseResultPanelOpens) {
    StartALevel();
    Click("SettingsButton");
    Run(1.0f);
    Click("MenuHomeButton");
    Run(1.0f);
    // Going home asks no question: a single click reports the loss and brings up the result panel,
    // whose own home button then leads to the menus.
    EXPECT_EQ(Logged("Level_Fail_1"), 1);
    EXPECT_EQ(Opened(), Open{"CoinsCollectedPanel"});
    Click("CHomeButton");
    Run(1.0f);
    Click("SettingsButton");
    Run(1.0f);
    EXPECT_EQ(Opened(), Open{"SettingsPopup"}) << "back on the menus";
}

TEST_F(SettingsPopupTest, TheMenuAndItsQuestionGoWhenTheLevelEnds) {
    StartALevel();
    Click("SettingsButton");
    Run(1.0f);
    Click("RestartButton");
    Run(1.0f);
    // Sends the loss over the bus instead of waiting for the base to fall. The next check comes
    // with no time run, so the menu and its question must close, and the result panel open, within
    // this call.
    BusSystem::CallLevelLose(false); // the base falls while the question is asked
    EXPECT_EQ(Opened(), Open{"CoinsCollectedPanel"});
    Run(1.0f);
    EXPECT_EQ(Engine::UI::PlanTap(*scene, "Button2").problem, Engine::UI::TapProblem::Hidden) << "no late yes";
}

// The menu's operations themselves refuse while no level runs, whatever reaches them (its
// buttons are out of reach then): no second failure report, no second result panel.
TEST_F(SettingsPopupTest, TheMenusOperationsDoNothingWhileNoLevelRuns) {
    StartALevel();
    Click("SettingsButton");
    Run(1.0f);
    BusSystem::CallLevelLose(false);
    auto& menu = *scene->FindObjectOfType<Game::UISystem::SettingsPopup>(true);
    // Called directly, since a click could not reach the buttons now. The one failure line
    // expected below comes from the loss above, and a popup opened by either call would show up in
    // the list.
    menu.OpenHome();
    menu.Restart();
    EXPECT_EQ(Logged("Level_Fail_1"), 1);
    EXPECT_EQ(Opened(), Open{"CoinsCollectedPanel"});
}

} // namespace
