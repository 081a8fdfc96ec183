// Every age as the evolve leaves it (its first level, no gold, nothing bought), played through the
// interface by two players: one who only presses play loses, and one who taps the level's cards
// whenever the energy covers them and spends the banked gold on the upgrade screen wins. A won
// level is played again until the evolve (nothing moves a record on to the age's next level yet),
// so the spender also plays the age's later levels, each started from its record moved on to it
// with the gold and upgrades it had. The ages' authored numbers are tuned for this.
#include "engine/ui/UIInspector.h"
#include "engine/ui/UISystem.h"
#include "tests/support/GameSceneTest.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::Main::BusSystem;

constexpr int kAges = 3;
constexpr int kLevelsPerAge = 3;

/// How a level ended, as the hub announced it.
class LevelEnding {
public:
    LevelEnding() {
        BusSystem::LevelWin.Subscribe(this, &LevelEnding::OnWin);
        BusSystem::LevelLose.Subscribe(this, &LevelEnding::OnLose);
    }
    ~LevelEnding() {
        BusSystem::LevelWin.Unsubscribe(this, &LevelEnding::OnWin);
        BusSystem::LevelLose.Unsubscribe(this, &LevelEnding::OnLose);
    }
    LevelEnding(const LevelEnding&) = delete;
    LevelEnding& operator=(const LevelEnding&) = delete;

    std::optional<bool> won;

private:
    void OnWin() { won = true; }
    void OnLose(bool) { won = false; }
};

class AgesPlayedByTapsTest : public TestSupport::GameSceneTest, public ::testing::WithParamInterface<int> {
protected:
    /// The game on the menus of `age` just after a free evolve into it, pressed on the upgrade screen.
    void StartEvolvedInto(int age) {
        Game::DB::GameData record = TestSupport::ReturningPlayer();
        record.CurrentTimeline = (age + kAges - 1) % kAges;
        record.GoldCoins = 100; // the evolve takes it all
        record.FreeSkip = true;
        data.Write("GameData.json", Game::DB::GameDataJson::Write(record));
        data.Write("remote-config.json", R"({"RewardedEnergyData": ""})"); // no head-start offer at play
        StartScene();
        Run(3.5f);
        Click("UpgradeTab");
        Run(0.6f);
        Click("EvolveAgeButton");
        Run(3.0f);
        Click("AgesCloseButton");
        Run(1.0f);
        const Game::DB::GameData saved = SavedRecord();
        ASSERT_EQ(saved.CurrentTimeline, age);
        ASSERT_EQ(saved.CurrentLevel, 0);
        ASSERT_EQ(saved.GoldCoins, 0);
    }

    Game::DB::GameData SavedRecord() {
        return Game::DB::GameDataJson::Read(data.Read("GameData.json")).record.value_or(Game::DB::GameData{});
    }

    /// Closes the game, moves its saved record on to `level` of its age, and starts it again on the
    /// menus: the gold and what was bought stay.
    void RestartAtLevel(int level) {
        TearDownScene();
        Game::DB::GameData record = SavedRecord();
        record.CurrentLevel = level;
        data.Write("GameData.json", Game::DB::GameDataJson::Write(record));
        StartScene();
        Run(3.5f);
    }

    bool Pressable(const std::string& name) { return Engine::UI::PlanTap(*scene, name).problem == Engine::UI::TapProblem::None; }

    /// The text of the visible element `name` (a button's: its label), if it is shown.
    std::optional<std::string> Shown(const std::string& name) {
        for (const auto& element : Engine::UI::VisibleElements(scene->System<Engine::UI::UISystem>()))
            if (element.name == name) return element.text;
        return std::nullopt;
    }
    static std::optional<int> Number(const std::optional<std::string>& text) {
        int value = 0;
        if (!text || text->empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
        return value;
    }

    /// Presses play and lets the level run to its end; a spender taps every card the energy covers
    /// as it fills, the dearest trap first. Answers whether it was won.
    bool PlayLevel(bool spend) {
        LevelEnding ending;
        Click("PlayButton");
        static const std::array<const char*, 4> cards{"UpgradeCard4", "UpgradeCard3", "UpgradeCard2", "UpgradeCard"};
        for (int step = 0; step < 4 * 600 && !ending.won; ++step) {
            Run(0.25f);
            if (spend)
                for (const char* card : cards)
                    if (!ending.won && Pressable(card)) Click(card);
        }
        EXPECT_TRUE(ending.won.has_value()) << "the level did not end in ten minutes";
        Run(1.5f);
        Click("CHomeButton");
        Run(1.0f);
        return ending.won.value_or(false);
    }

    /// On the upgrade screen, buys what the gold shown covers until nothing is left that it does:
    /// the base first (it is what loses a level), then the traps, and the gear flow last.
    void SpendGold() {
        Click("UpgradeTab");
        Run(0.6f);
        static const std::array<const char*, 6> buttons{"UpgradeBaseButton", "UnlockTrapButton1", "UnlockTrapButton2",
                                                        "UnlockTrapButton3", "UnlockTrapButton4", "GearUpgradeButton"};
        for (bool boughtOne = true; boughtOne;) {
            boughtOne = false;
            const std::optional<int> gold = Number(Shown("Amount"));
            ASSERT_TRUE(gold) << "the top bar shows no gold";
            for (const char* button : buttons) {
                const std::optional<int> price = Number(Shown(button));
                if (!price || *price > *gold || !Pressable(button)) continue;
                Click(button);
                Run(0.5f);
                bought.push_back(std::string(button) + " " + std::to_string(*price));
                boughtOne = true;
                break;
            }
        }
        Click("HomeTab");
        Run(0.6f);
    }

    std::vector<std::string> bought; // what the spender bought, in order, with its price
};

TEST_P(AgesPlayedByTapsTest, APlayerWhoSpendsNothingLosesTheAgesFirstLevel) {
    ASSERT_NO_FATAL_FAILURE(StartEvolvedInto(GetParam()));
    EXPECT_FALSE(PlayLevel(false));
}

TEST_P(AgesPlayedByTapsTest, APlayerWhoSpendsEnergyAndGoldWinsTheAgesFirstLevelAndEachLaterOneInTurn) {
    ASSERT_NO_FATAL_FAILURE(StartEvolvedInto(GetParam()));
    for (int level = 0; level < kLevelsPerAge; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        if (level > 0) RestartAtLevel(level);
        EXPECT_TRUE(PlayLevel(true)) << "bought so far: " << testing::PrintToString(bought);
        EXPECT_EQ(SavedRecord().CurrentLevel, level) << "the level won is played again until the evolve";
        SpendGold();
    }
    EXPECT_TRUE(SavedRecord().FreeSkip) << "a win leaves a free evolve";
}

std::string AgeName(const ::testing::TestParamInfo<int>& info) {
    static const std::array<const char*, kAges> names{"Stone", "Iron", "Steam"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryAge, AgesPlayedByTapsTest, ::testing::Range(0, kAges), AgeName);

} // namespace
