// The developer console: off and inert in the normal build; in the developer build its options
// act on the running game through the features' own operations, the forced levels through the
// upgrade screen's cards.
#include "engine/debug/DebugConsole.h"
#include "engine/ui/Text.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DevelopmentSystem/DebugOptions.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/LevelSystem/LevelSystemBehaviour.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/StoneAgePrices.h"

namespace {

using Engine::Debug::DebugConsole;
using Game::Bootstrapper::Bootstrapper;

// Presses and sets the console's options by name in a started scene, then reads the outcome from
// the game record, the level manager and the upgrade cards. The first test holds in the normal
// build and the other two in the developer build; each skips itself in the wrong one. DebugOptions
// is one instance for the whole process, so the fixture notes its values when built and writes
// them back on teardown.
class DebugConsoleTest : public TestSupport::GameSceneTest {
protected:
    // The options are the process's: what a test sets is put back for the next one.
    void TearDown() override {
        GameSceneTest::TearDown();
        DebugOptions& options = DebugOptions::Instance();
        options.SetAmount(_amount);
        options.SetLevelIndex(_levelIndex);
        options.SetTimeScale(_timeScale);
    }
    // Looks the record up afresh on each call and returns a reference into it, so a write here
    // changes the running game. StartScene must come first, as the lookup is dereferenced
    // unchecked.
    Game::DB::GameData& Record() { return *scene->FindObjectOfType<Game::DB::LocalDB>()->GameData(); }

private:
    // GoogleTest builds a new fixture for each test, so these three initialisers run before the
    // body can change an option.
    const int _amount = DebugOptions::Instance().Amount();
    const int _levelIndex = DebugOptions::Instance().LevelIndex();
    const float _timeScale = DebugOptions::Instance().TimeScale();
};

TEST_F(DebugConsoleTest, InTheNormalBuildTheConsoleNeverStartsAndItsOperationsDoNothing) {
    // GTEST_SKIP returns from the body, so nothing below runs in a developer build, though it
    // still has to compile there.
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

    // Doubling tells adding from removing: with Amount 10, AddCoins gives 20, and RemoveCoins then
    // takes 10, leaving 10 above the start.
    Record().CoinMultiplierType = Game::DB::CoinMultiplierType::Double;
    const int gold = Record().GoldCoins;
    ASSERT_TRUE(console.SetNumber("Amount", 10));
    ASSERT_TRUE(console.Press("AddCoins"));
    EXPECT_EQ(Record().GoldCoins, gold + 20) << "added coins take the multiplier";
    ASSERT_TRUE(console.Press("RemoveCoins"));
    EXPECT_EQ(Record().GoldCoins, gold + 10) << "removed ones do not";

    // SetNumber accepts 7 and stores 2. LoadLevel then ends at the manager's index 1, so the
    // option runs one ahead of the zero-based index.
    ASSERT_TRUE(console.SetNumber("LevelIndex", 7));
    EXPECT_EQ(DebugOptions::Instance().LevelIndex(), 2) << "kept within its range";
    ASSERT_TRUE(console.Press("LoadLevel"));
    const auto* levels = s.FindObjectOfType<Game::LevelSystem::LevelSystemBehaviour>()->GetLevelManager();
    EXPECT_EQ(levels->CurrentLevelIndex(), 1);

    // 3.1 lies between the steps 3.0 and 3.25 and lands on 3.0. Setting the number is enough to
    // change the scene's time; no press follows.
    ASSERT_TRUE(console.SetNumber("TimeScale", 3.1));
    EXPECT_FLOAT_EQ(s.GetTime().TimeScale(), 3.0f) << "snapped to its step of 0.25";
}

TEST_F(DebugConsoleTest, InTheDeveloperBuildTheForcedLevelsGoThroughTheUpgradeCards) {
    if constexpr (!Bootstrapper::IsDevMode) GTEST_SKIP() << "needs the developer build (LANE_DEV_MODE=ON)";
    Engine::Scene& s = StartScene();
    Run(3.5f); // past the splash, the cards bound to the first level
    DebugConsole& console = DebugConsole::Instance();
    // Reads the label anew on each call, so every expectation sees the card as it stands after the
    // presses before it.
    const auto price = [&](const char* button) {
        return s.FindObject(button, true)->GetTransform().Find("Price")->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
    };
    const auto& base = *s.FindObjectOfType<Game::Features::BaseSystem::Src::BaseManager>();
    const auto& energy = *s.FindObjectOfType<Game::Features::EnergySystem::EnergyManager>();
    // One press for the base and two for energy give the two features different levels, so a
    // mix-up between them would show. A card prices the next level: base at 1 shows the price of
    // 2, energy at 2 the price of 3.
    ASSERT_TRUE(console.Press("UpgradeBase"));
    ASSERT_TRUE(console.Press("UpgradeEnergy"));
    ASSERT_TRUE(console.Press("UpgradeEnergy"));
    EXPECT_EQ(base.Level(), 1);
    EXPECT_EQ(energy.Level(), 2);
    EXPECT_EQ(price("UpgradeBaseButton"), std::to_string(TestSupport::StoneBasePrice(2))) << "the base card shows the level the console gave";
    EXPECT_EQ(price("GearUpgradeButton"), std::to_string(TestSupport::StoneEnergyPrice(3)));
    ASSERT_TRUE(console.Press("DowngradeEnergy"));
    EXPECT_EQ(energy.Level(), 1);
    EXPECT_EQ(price("GearUpgradeButton"), std::to_string(TestSupport::StoneEnergyPrice(2)));
}

} // namespace
