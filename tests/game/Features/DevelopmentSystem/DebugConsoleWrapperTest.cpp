// The developer console: off and inert in the normal build; in the developer build its options
// act on the running game through the features' own operations.
#include "engine/debug/DebugConsole.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DevelopmentSystem/DebugOptions.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "tests/support/GameSceneTest.h"

namespace {

using Engine::Debug::DebugConsole;
using Game::Bootstrapper::Bootstrapper;

class DebugConsoleTest : public TestSupport::GameSceneTest {
protected:
    Game::DB::GameData& Record() { return *scene->FindObjectOfType<Game::DB::LocalDB>()->GameData(); }
};

TEST_F(DebugConsoleTest, InTheNormalBuildTheConsoleNeverStartsAndItsOperationsDoNothing) {
    if constexpr (Bootstrapper::IsDevMode) GTEST_SKIP() << "a developer build";
    StartScene();
    EXPECT_FALSE(DebugConsole::Instance().IsStarted());
    const int gold = Record().GoldCoins;
    DebugOptions::Instance().AddCoins();
    DebugOptions::Instance().GodMode();
    EXPECT_EQ(Record().GoldCoins, gold);
}

TEST_F(DebugConsoleTest, InTheDeveloperBuildTheOptionsActOnTheGame) {
    if constexpr (!Bootstrapper::IsDevMode) GTEST_SKIP() << "needs the developer build (LANE_DEV_MODE=ON)";
    Engine::Scene& s = StartScene();
    DebugConsole& console = DebugConsole::Instance();
    ASSERT_TRUE(console.IsStarted());
    EXPECT_EQ(console.Categories(), (std::vector<std::string>{"Base", "Coin and Gems", "Coins and Gems", "Level Management",
                                                              "Energy", "Utilities", "Game Time"}));

    Record().CoinMultiplierType = Game::DB::CoinMultiplierType::Double;
    const int gold = Record().GoldCoins;
    ASSERT_TRUE(console.SetNumber("Amount", 10));
    ASSERT_TRUE(console.Press("AddCoins"));
    EXPECT_EQ(Record().GoldCoins, gold + 20) << "added coins take the multiplier";
    ASSERT_TRUE(console.Press("RemoveCoins"));
    EXPECT_EQ(Record().GoldCoins, gold + 10) << "removed ones do not";

    ASSERT_TRUE(console.SetNumber("LevelIndex", 7));
    EXPECT_EQ(DebugOptions::Instance().LevelIndex(), 2) << "kept within its range";
    ASSERT_TRUE(console.Press("LoadLevel"));
    const auto* levels = s.FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager();
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);

    ASSERT_TRUE(console.SetNumber("TimeScale", 3.1));
    EXPECT_FLOAT_EQ(s.GetTime().TimeScale(), 3.0f) << "snapped to its step of 0.25";
    console.SetNumber("TimeScale", 1);
}

} // namespace
