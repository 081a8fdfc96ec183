// The head-start offer in the main scene: shown at a level's start once the first tutorial is done
// and a video is ready, its energy the age's remote offer (the minimum, growing with each loss up
// to the maximum, the minimum again after a win or in a new age), granted on the video's reward.
// Remote data it cannot use offers nothing, says so, and never stops the level.
#include "engine/core/Log.h"
#include "engine/services/desktop/DesktopAdMediation.h"
#include "engine/services/desktop/DesktopAdOverlay.h"
#include "engine/ui/Text.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UI/Headstart/HeadstartPopup.h"
#include "game/Features/UI/Src/OpenPopups.h"
#include "tests/support/GameSceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

using Game::Main::BusSystem;

namespace {

/// Counts the waves the level starts.
class WaveCounter {
public:
    WaveCounter() { BusSystem::WaveLoad.Subscribe(this, &WaveCounter::OnWaveLoad); }
    ~WaveCounter() { BusSystem::WaveLoad.Unsubscribe(this, &WaveCounter::OnWaveLoad); }
    WaveCounter(const WaveCounter&) = delete;
    WaveCounter& operator=(const WaveCounter&) = delete;
    int waves = 0;

private:
    void OnWaveLoad(int) { ++waves; }
};

class HeadstartPopupTest : public TestSupport::GameSceneTest {
protected:
    static constexpr const char* kOffers =
        R"({"RewardedEnergyData": {"datas": [{"min": 4, "max": 8, "incrementOnLose": 2}, {"min": 6, "max": 9, "incrementOnLose": 3}]}})";

    /// The game on its menus with `remote` as the remote values and the first tutorial done (or not).
    void StartWith(const std::string& remote, bool tutorialPlayed = true) {
        data.Write("remote-config.json", remote);
        StartScene();
        Game::DB::GameData& record = *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData();
        record.TutorialPlayed = tutorialPlayed;
        record.EvolveTutorialPlayed = true; // the evolve tutorial would cover the menu after a win
        Run(3.5f);
    }
    bool Offered() const {
        const auto open = Game::UISystem::OpenPopups(*scene);
        return std::find(open.begin(), open.end(), "HeadstartPopup") != open.end();
    }
    std::string OfferText() const {
        return scene->FindObjectOfType<HeadstartPopup>(true)->GetGameObject().GetTransform()
            .Find("HeadstartButton/Amount")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    }
    /// Ends the running level and plays it again from the result panel's retry.
    void EndAndRetry(bool won) {
        if (won)
            BusSystem::CallLevelWin();
        else
            BusSystem::CallLevelLose(false);
        Run(1.0f);
        Click("RetryButton");
        Run(0.5f);
    }
    int Energy() const {
        return scene->FindObjectOfType<Game::Features::EnergySystem::EnergyManager>(true)->EnergyAmount();
    }

    Engine::LogCapture log;
};

TEST_F(HeadstartPopupTest, TheOfferStartsAtTheAgesMinimumGrowsWithEachLossToItsMaximumAndAWinResetsIt) {
    StartWith(kOffers);
    Click("PlayButton");
    Run(0.5f);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(OfferText(), "+4");
    for (const char* expected : {"+6", "+8", "+8"}) {
        EndAndRetry(false);
        ASSERT_TRUE(Offered());
        EXPECT_EQ(OfferText(), expected);
    }
    EndAndRetry(true);
    EXPECT_EQ(OfferText(), "+4") << "after a win";

    BusSystem::CallLevelLose(false);
    Run(1.0f);
    Click("CHomeButton");
    BusSystem::CallLevelLoad(1, 0); // the next age
    Run(0.5f);
    Click("PlayButton");
    Run(0.5f);
    EXPECT_EQ(OfferText(), "+6") << "a new age starts from its own minimum";
}

TEST_F(HeadstartPopupTest, TheVideosRewardGrantsTheEnergyOnceAndTheOfferGoes) {
    StartWith(kOffers);
    Click("PlayButton");
    Run(0.5f);
    const int before = Energy();
    scene->FindObjectOfType<Engine::Services::DesktopAdOverlay>(true)->Mediation().SetNextVideoEnding(
        Engine::Services::DesktopAdMediation::VideoEnding::Watched);
    Click("HeadstartButton");
    Run(0.1f);
    EXPECT_EQ(Energy(), before + 4);
    const auto info = log.Messages(Engine::LogLevel::Info);
    EXPECT_EQ(std::count(info.begin(), info.end(), "Rv_Watched_Add_Gear"), 1);
    EXPECT_FALSE(Offered());
}

TEST_F(HeadstartPopupTest, NoOfferBeforeTheFirstTutorialIsDoneOrWhileNoVideoIsReady) {
    StartWith(kOffers, false);
    Click("PlayButton");
    Run(0.5f);
    EXPECT_FALSE(Offered()) << "the first tutorial is not done";
    TearDownScene();

    data.Write("remote-config.json", kOffers);
    StartScene();
    scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData()->TutorialPlayed = true;
    Run(0.5f);
    BusSystem::CallLevelStart(); // before the first video has loaded
    Run(0.5f);
    EXPECT_FALSE(Offered()) << "no video is ready";
}

TEST_F(HeadstartPopupTest, AVideoClosedEarlyGrantsNothingAndTheOfferStands) {
    StartWith(kOffers);
    Click("PlayButton");
    Run(0.5f);
    const int before = Energy();
    scene->FindObjectOfType<Engine::Services::DesktopAdOverlay>(true)->Mediation().SetNextVideoEnding(
        Engine::Services::DesktopAdMediation::VideoEnding::Closed);
    Click("HeadstartButton");
    Run(0.1f);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Energy(), before);
}

TEST_F(HeadstartPopupTest, RemoteDataItCannotUseOffersNothingSaysSoAndTheLevelStillRuns) {
    const std::vector<std::string> remotes = {
        R"({"RewardedEnergyData": ""})",
        R"({"RewardedEnergyData": "not json"})",
        R"({"RewardedEnergyData": {}})",
        R"({"RewardedEnergyData": {"datas": [{"min": "four", "max": 8, "incrementOnLose": 2}]}})",
        R"({"RewardedEnergyData": {"datas": [{"min": 9, "max": 8, "incrementOnLose": 2}]}})",
        R"({"RewardedEnergyData": ")" + std::string(100, '[') + std::string(100, ']') + R"("})",
    };
    for (const std::string& remote : remotes) {
        SCOPED_TRACE(remote);
        StartWith(remote);
        WaveCounter waves;
        log.Clear();
        Click("PlayButton");
        Run(2.0f);
        EXPECT_FALSE(Offered());
        EXPECT_FALSE(log.Messages(Engine::LogLevel::Warning).empty()) << "the fault is said";
        EXPECT_GE(waves.waves, 1) << "the level started its waves";
        TearDownScene();
    }
    // Fewer entries than the ages: the ages it lists are offered, the others are not.
    StartWith(R"({"RewardedEnergyData": {"datas": [{"min": 4, "max": 8, "incrementOnLose": 2}]}})");
    BusSystem::CallLevelLoad(1, 0);
    Run(0.5f);
    log.Clear();
    Click("PlayButton");
    Run(0.5f);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(log.Messages(Engine::LogLevel::Warning).empty());
}

} // namespace
