// The coins-collected panel in the main scene, met as a player meets it: a level ends, the panel
// shows the coins collected, and its buttons are tapped. Home banks them once, double banks them
// twice but only on a rewarded video's reward, retry keeps them pending; each saves the record.
#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopAdOverlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/LevelFlowRecorder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using Game::Main::BusSystem;
using Ending = Engine::Services::DesktopAdMediation::VideoEnding;

namespace {

using FlowRecorder = TestSupport::LevelFlowRecorder;

// Plays a level to its end, taps a button on the panel and compares the traces that leaves: gold
// in the live record, gold in the saved file, coins still pending, and the bus events in order.
// PlayAndEnd starts the scene itself and notes the gold beforehand, so the results are goldBefore
// plus 0, 30 or 60. The helpers look their objects up on each call, which keeps them valid when a
// test replaces the scene. A flow recorder is created only after the level has ended, so it holds
// what the tap caused and nothing earlier.
class CoinsCollectedPanelTest : public TestSupport::GameSceneTest {
protected:
    static constexpr int kCollected = 30;

    /// A level played from the play button, with kCollected coins picked up and ended as `won`
    /// says; the panel has finished opening.
    void PlayAndEnd(bool won) {
        StartScene();
        Run(3.5f); // the splash, and the first video loads
        Click("PlayButton");
        Run(1.0f);
        Coins().AddTemporaryCoins(kCollected);
        // Read before the level ends, so gold banked by the ending itself, without a tap, would
        // show up in the checks.
        goldBefore = Record().GoldCoins;
        if (won)
            BusSystem::CallLevelWin();
        else
            BusSystem::CallLevelLose(false);
        Run(1.0f);
    }

    Game::CurrencySystem::CoinManager& Coins() const {
        return *scene->FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true)->GetCoinManager();
    }
    Game::DB::GameData& Record() const { return *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData(); }
    // Parses the file rather than the live record, so it shows new gold only once the record has
    // been saved.
    long long SavedGold() const { return nlohmann::json::parse(data.Read("GameData.json"))["GoldCoins"].get<long long>(); }
    Game::UISystem::CoinsCollectedPanel& Panel() const {
        return *scene->FindObjectOfType<Game::UISystem::CoinsCollectedPanel>(true);
    }
    Engine::UI::UIParticleBurst& WinBurst() const {
        return *scene->FindObject("WinParticle", true)->GetComponent<Engine::UI::UIParticleBurst>();
    }
    // A name that finds nothing also counts as not shown, so a false result does not prove that
    // the object exists.
    bool Shown(const char* name) const {
        const Engine::GameObject* object = scene->FindObject(name, true);
        return object && object->ActiveInHierarchy();
    }
    Engine::Services::DesktopAdMediation& Ads() const {
        return scene->FindObjectOfType<Engine::Services::DesktopAdOverlay>(true)->Mediation();
    }
    // Counts messages equal to the whole line; one that merely contains it is not counted.
    int Logged(const char* line) const {
        const auto info = log.Messages(Engine::LogLevel::Info);
        return static_cast<int>(std::count(info.begin(), info.end(), line));
    }

    // Captures for the whole test, across scene restarts, so a test that replays the level must
    // clear it between rounds.
    Engine::LogCapture log;
    long long goldBefore = 0;
};

TEST_F(CoinsCollectedPanelTest, ALossShowsTheCoinsAndHomeBanksThemOnceSavesAndLoadsTheSameLevel) {
    PlayAndEnd(false);
    ASSERT_TRUE(Panel().IsOpen());
    EXPECT_FALSE(Shown("WinBanner")) << "no win caption after a loss";
    EXPECT_FALSE(WinBurst().IsPlaying()) << "nor its confetti";
    EXPECT_EQ(Panel().GetGameObject().GetTransform().Find("View/Coins/Amount")->GetGameObject()
                  .GetComponent<Engine::UI::Text>()->GetText(),
              "30");
    const int level = Record().CurrentLevel;
    FlowRecorder flow;
    Click("CHomeButton");
    EXPECT_EQ(Record().GoldCoins, goldBefore + kCollected);
    // Banking empties the pending coins, so the same 30 cannot be added a second time.
    EXPECT_EQ(Coins().TemporaryCoins(), 0);
    EXPECT_EQ(SavedGold(), goldBefore + kCollected) << "the record on disk holds the banked gold";
    EXPECT_EQ(flow.events, (std::vector<std::string>{"ReturnMenu", "LevelLoad 0 " + std::to_string(level)}));
    // The panel counts as closed straight after the tap, while its view gets another second to go.
    EXPECT_FALSE(Panel().IsOpen());
    Run(1.0f);
    EXPECT_FALSE(Shown("CoinsCollectedPanel/View")) << "closed";
    EXPECT_FALSE(Shown("GamePanel"));
}

TEST_F(CoinsCollectedPanelTest, RetryBanksNothingKeepsTheCoinsPendingAndStartsTheLevelAgain) {
    PlayAndEnd(false);
    FlowRecorder flow;
    Click("RetryButton");
    EXPECT_EQ(Record().GoldCoins, goldBefore);
    EXPECT_EQ(SavedGold(), goldBefore);
    EXPECT_EQ(Coins().TemporaryCoins(), kCollected) << "banked with the next level's";
    // The old level's enemies go first, then the same level is loaded, and only then started.
    EXPECT_EQ(flow.events, (std::vector<std::string>{"DestroyAllActiveEnemies", "LevelLoad 0 0", "LevelStart"}));
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(Shown("GamePanel")) << "the level runs again";
}

TEST_F(CoinsCollectedPanelTest, DoubleBanksTwiceOnlyOnTheVideosReward) {
    // The ending is reached in two ways: set beforehand on the mediation, or left open and chosen
    // by tapping a button on the overlay. Only the two watched cases carry the reward.
    struct Case {
        const char* name;
        std::optional<Ending> ending; // none: the player taps the overlay's buttons
        const char* overlayButton;
        bool doubled;
    };
    for (const Case& c : {Case{"watched", Ending::Watched, nullptr, true},
                          Case{"closed early", Ending::Closed, nullptr, false},
                          Case{"failed to show", Ending::DisplayFailed, nullptr, false},
                          Case{"watched out on the overlay", std::nullopt, "AdWatchButton", true},
                          Case{"closed on the overlay", std::nullopt, "AdCloseButton", false}}) {
        SCOPED_TRACE(c.name);
        PlayAndEnd(true);
        EXPECT_TRUE(Shown("WinBanner")) << "the win caption";
        EXPECT_TRUE(WinBurst().IsPlaying()) << "and its confetti";
        ASSERT_TRUE(Shown("DoubleButton")) << "a video is ready";
        // Has to be set before the tap that shows the video.
        if (c.ending) Ads().SetNextVideoEnding(*c.ending);
        FlowRecorder flow;
        Click("DoubleButton");
        if (c.overlayButton) {
            ASSERT_TRUE(Shown("AdOverlay")) << "the video shows over the game";
            Click(c.overlayButton);
        }
        Run(0.5f);
        EXPECT_FALSE(Shown("AdOverlay"));
        // With the reward 2 * 30 = 60 is added; without it the gold stays as it was and the 30
        // coins remain pending.
        EXPECT_EQ(Record().GoldCoins, goldBefore + (c.doubled ? 2 * kCollected : 0));
        EXPECT_EQ(Logged("Rv_Watched_Double_Coin"), c.doubled ? 1 : 0);
        EXPECT_EQ(Panel().IsOpen(), !c.doubled) << "an unrewarded video leaves the panel open";
        if (c.doubled) {
            EXPECT_EQ(SavedGold(), goldBefore + 2 * kCollected);
            EXPECT_EQ(flow.events, (std::vector<std::string>{"ReturnMenu", "LevelLoad 0 0"}));
        } else {
            EXPECT_TRUE(flow.events.empty());
            Run(2.0f); // the next video loads
            EXPECT_TRUE(Shown("DoubleButton")) << "offered again";
            // The coins survived the unrewarded video, and home adds 30, not 60.
            Click("CHomeButton");
            EXPECT_EQ(Record().GoldCoins, goldBefore + kCollected) << "home still banks once";
        }
        TearDownScene();
        // The capture outlives the scene: without this the reward line of "watched" would still be
        // counted in "closed early", giving 1 where 0 is expected.
        log.Clear();
    }
}

TEST_F(CoinsCollectedPanelTest, TheDoubleButtonIsHiddenWhileNoVideoIsReady) {
    PlayAndEnd(false);
    // An ending without the reward keeps the panel open, so the button's return can be seen on the
    // same panel.
    Ads().SetNextVideoEnding(Ending::Closed);
    Click("DoubleButton");
    // Shorter than the next video's loading, which the 2 s below cover.
    Run(0.1f);
    EXPECT_FALSE(Shown("DoubleButton")) << "the watched video is gone and the next one still loading";
    Run(2.0f);
    EXPECT_TRUE(Shown("DoubleButton"));
}

// Records the calls the panel makes into the first tutorial, still running.
class RecordingTutorial final : public Engine::Component, public Game::Features::EnergySystem::ITutorialSteps {
public:
    std::vector<std::string> calls;
    // Stays false even after ContinuePlaying, so to the panel the tutorial is still running
    // throughout.
    bool IsTutorialPlayed() const override { return false; }
    // Time stopping is recorded only when asked for, so a plain "ShowUserInput 1" also proves that
    // stopTime was false.
    void ShowUserInput(int step, bool stopTime) override {
        calls.push_back("ShowUserInput " + std::to_string(step) + (stopTime ? " stopping time" : ""));
    }
    void ContinuePlaying() override { calls.emplace_back("ContinuePlaying"); }
};

// The steps of PlayAndEnd are written out here because the recorder must be handed to the panel
// after the scene starts and before the level ends.
TEST_F(CoinsCollectedPanelTest, DuringTheFirstTutorialThePanelIsItsStepWithoutTheVideoAndHomeMovesItOn) {
    StartScene();
    Run(3.5f);
    auto& tutorial = scene->CreateObject("Tutorial").AddComponent<RecordingTutorial>();
    Panel().SetTutorialManager(Game::UISystem::FirstTutorialRef(&tutorial));
    Click("PlayButton");
    Run(1.0f);
    BusSystem::CallLevelLose(false);
    Run(1.0f);
    EXPECT_EQ(tutorial.calls, std::vector<std::string>{"ShowUserInput 1"}) << "the home step, time running";
    // The same wait lets a video load in the other tests, so it is the tutorial that hides the
    // button here.
    EXPECT_FALSE(Shown("DoubleButton")) << "no video during the tutorial";
    Click("CHomeButton");
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"ShowUserInput 1", "ContinuePlaying"}));
}

} // namespace
