// Fixed frames of the game drawn on the offscreen backend, compared with pictures kept in
// tests/golden/ within a tolerance: the splash, the home screen over the first level (at the phone
// frame's size and larger), the level some seconds after the play button was pressed with the top
// bar over it, the settings, the result panel after a win, the upgrade screen and a level's card
// row, the shop screen with its offers and the coin offers of a trap's unlock short of gold. After
// a deliberate change of the look, run the test with
// LANE_UPDATE_GOLDEN=1 to write new pictures, look at them, and commit them.
#include "engine/render/Image.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/StoneAgePrices.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A pixel counts as changed when a channel moves by more than this; a frame passes while under
// kMostChanged of its pixels have changed (anti-aliased edges and rounding may differ a little).
constexpr int kChannelTolerance = 24;
constexpr double kMostChanged = 0.01;

std::filesystem::path GoldenFile(const std::string& name) {
    return std::filesystem::path(LANE_ASSETS_DIR).parent_path() / "tests" / "golden" / (name + ".png");
}

// The share of pixels that differ beyond the tolerance (1 when the sizes differ).
double ChangedShare(const Engine::Image& a, const Engine::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 1.0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const auto p = a.Pixels()[i];
        const auto q = b.Pixels()[i];
        if (std::abs(p.r - q.r) > kChannelTolerance || std::abs(p.g - q.g) > kChannelTolerance ||
            std::abs(p.b - q.b) > kChannelTolerance)
            ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(a.Pixels().size());
}

class GoldenFramesTest : public TestSupport::GameSceneTest {
protected:
    void ExpectFrame(const std::string& name) {
        const Engine::Image frame = target->ReadPixels();
        std::string error;
        if (std::getenv("LANE_UPDATE_GOLDEN")) {
            std::filesystem::create_directories(GoldenFile(name).parent_path());
            ASSERT_TRUE(frame.SavePng(GoldenFile(name), error)) << error;
            return;
        }
        const auto golden = Engine::Image::LoadPng(GoldenFile(name), error);
        ASSERT_TRUE(golden) << error;
        const double changed = ChangedShare(frame, *golden);
        if (changed >= kMostChanged) {
            const auto seen = std::filesystem::temp_directory_path() / ("lane-" + name + "-seen.png");
            frame.SavePng(seen, error);
            ADD_FAILURE() << name << ": " << changed * 100 << "% of the pixels differ from " << GoldenFile(name)
                          << "; this frame was saved as " << seen;
        }
    }

    // Runs one frame drawn into an offscreen picture of `size` (the frames before went undrawn,
    // which changes nothing they show) and compares it with the golden picture `name`.
    void ExpectFrameAt(glm::ivec2 size, const std::string& name) {
        std::string error;
        target = Engine::OffscreenTarget::Create(size, error);
        ASSERT_TRUE(target) << error;
        scene->System<Engine::RenderSystem>().SetTarget(target.get());
        Run(1.0f / 60.0f);
        ExpectFrame(name);
        scene->System<Engine::RenderSystem>().SetTarget(nullptr);
    }
    std::unique_ptr<Engine::OffscreenTarget> target;
};

TEST_F(GoldenFramesTest, TheSplashThenTheHomeScreenOverTheFirstLevelAtTwoSizes) {
    StartScene();
    ExpectFrameAt({540, 960}, "splash");
    Run(3.5f);
    ExpectFrameAt({540, 960}, "home");
    ExpectFrameAt({810, 1440}, "home-large");
}

TEST_F(GoldenFramesTest, TheFirstLevelPlayedFromTheHomeScreenWithTheTabBarGone) {
    data.Write("remote-config.json", R"({"RewardedEnergyData": ""})"); // no head-start offer over the lane
    StartScene();
    Run(3.5f);
    Click("PlayButton");
    Run(8.0f);
    ExpectFrameAt({540, 960}, "first-level-8s");
}

TEST_F(GoldenFramesTest, TheSettingsOnTheMenusAndTheResultPanelAfterAWinAtTwoSizes) {
    StartScene();
    Run(3.5f);
    Click("SettingsButton");
    Run(1.0f);
    ExpectFrameAt({540, 960}, "settings");
    ExpectFrameAt({810, 1440}, "settings-large");
    Run(0.1f); // a pass at the screen's own size, so the tap lands where it would
    Click("SettingsCloseButton");
    Run(1.0f);
    Click("PlayButton");
    Run(2.0f);
    scene->FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true)->GetCoinManager()->AddTemporaryCoins(12);
    Game::Main::BusSystem::CallLevelWin();
    Run(1.0f);
    ExpectFrameAt({540, 960}, "result-won");
    ExpectFrameAt({810, 1440}, "result-won-large");
}

TEST_F(GoldenFramesTest, TheUpgradeScreenWithACardAffordableAndOneNotAndALevelsCardRowWithTheEnergyBar) {
    // 120 gold once the base is raised: the base's next level and the gear's are affordable, the
    // hammer's unlock (150) and the evolve (500) are not.
    data.Write("GameData.json", R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":)" +
                                    std::to_string(120 + TestSupport::StoneBasePrice(1)) + R"(,"SilverCoins":20,)"
                                R"("CoinMultiplierType":0,"TutorialPlayed":true,"EvolveTutorialPlayed":true,"FreeSkip":false})");
    data.Write("remote-config.json", R"({"RewardedEnergyData": ""})"); // no head-start offer over the card row
    StartScene();
    Run(3.5f);
    Click("UpgradeTab");
    Run(0.6f);
    Click("UpgradeBaseButton");
    Run(0.6f);
    ExpectFrameAt({540, 960}, "upgrade");
    ExpectFrameAt({810, 1440}, "upgrade-large");
    Run(0.1f); // taps are planned on the last frame drawn: one at the screen's own size
    Click("HomeTab");
    Run(0.6f);
    Click("PlayButton");
    Run(9.0f);
    ExpectFrameAt({540, 960}, "level-card-row");
}

TEST_F(GoldenFramesTest, ANewPlayersFirstPromptAndTheAgesViewAfterAnEvolve) {
    // A new player: the play button lifted above the dark mask, the hand on it.
    data.Write("GameData.json", R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,)"
                                R"("CoinMultiplierType":0,"TutorialPlayed":false,"EvolveTutorialPlayed":false,"FreeSkip":false})");
    StartScene();
    Run(4.0f);
    ExpectFrameAt({540, 960}, "tutorial-play");
    ExpectFrameAt({810, 1440}, "tutorial-play-large");
    TearDownScene();

    // A won level's free evolve from the upgrade screen: the view slides to the second age.
    data.Write("GameData.json", R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,)"
                                R"("CoinMultiplierType":0,"TutorialPlayed":true,"EvolveTutorialPlayed":true,"FreeSkip":true})");
    StartScene();
    Run(3.5f);
    Click("UpgradeTab");
    Run(0.6f);
    Click("EvolveAgeButton");
    Run(2.5f);
    ExpectFrameAt({540, 960}, "ages-evolved");
}

TEST_F(GoldenFramesTest, TheShopScreenAtTwoSizesThenTheCoinOffersOfATrapUnlockShortOfGold) {
    StartScene();
    Run(3.5f);
    Click("ShopTab");
    Run(1.0f);
    ExpectFrameAt({540, 960}, "shop");
    ExpectFrameAt({810, 1440}, "shop-large");
    Run(0.1f); // a pass at the screen's own size, so the tap lands where it would
    Click("UpgradeTab");
    Run(0.6f);
    Click("UnlockTrapButton2"); // the hammer's unlock, 150 gold of the 20 there are
    Run(1.0f);
    ExpectFrameAt({540, 960}, "coin-offers");
}

} // namespace
