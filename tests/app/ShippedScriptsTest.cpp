// The shipped headless scripts, run by the built game: the menus tapped through; the first level
// started from the home screen's play button: alone the base falls, helped with energy the level
// is won; its result panel's buttons and the in-game menu's restart tapped; and every time the
// record on disk is the one printed; and upgrades bought by taps on the upgrade screen and the
// level's card row, kept across a restart; the shop's purchases over the store's decided answers.
#include "game/Features/DB/Local/GameDataJson.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/StoneAgePrices.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <sys/wait.h>
#include <vector>

namespace {

/// Runs a shipped script over `data`, as a returning player (both tutorials done) unless the folder
/// already holds a record, and with no head-start offer at a level's start unless it holds remote
/// values.
std::string RunScript(const std::string& name, const std::filesystem::path& data, int& status) {
    // Only a missing file is filled in. A test that needs another player writes its own record
    // first, and a second run over the same folder goes on from what the first one saved.
    if (!std::filesystem::exists(data / "GameData.json"))
        Engine::IO::Testing::WriteBytes(data / "GameData.json", Game::DB::GameDataJson::Write(TestSupport::ReturningPlayer()));
    if (!std::filesystem::exists(data / "remote-config.json"))
        Engine::IO::Testing::WriteBytes(data / "remote-config.json", R"({"RewardedEnergyData": ""})");
    const auto script = std::filesystem::path(LANE_ASSETS_DIR).parent_path() / "scripts" / "headless" / name;
    const std::string command = std::string(LANE_EXECUTABLE) + " --headless --data-dir " + data.string() +
                                " --script " + script.string() + " 2>/dev/null";
    // The pipe carries standard output alone, and reading it to the end before closing lets the
    // game print more than one buffer without blocking.
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int raw = pclose(pipe);
    // `raw` is a wait status, not an exit code, so it has to be unpacked. A process that did not
    // exit normally gives -1, which the callers' check for 0 turns into a failure.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The printed record: the "gameData" object of the last state line.
std::string PrintedRecord(const std::string& out) {
    // Searching from the end picks the last state printed, the one to compare with the file left
    // on disk. With no state line the result is empty.
    const auto start = out.rfind(R"("gameData":)");
    if (start == std::string::npos) return {};
    // The key with its quotes and colon is 11 characters long, so `begin` is the opening brace of
    // the record.
    const auto begin = start + 11;
    // The first closing brace ends the record, which holds only while the record is a flat object:
    // a nested object would cut the text short. The text is kept as printed, not parsed, because
    // callers compare it with the file character by character.
    return out.substr(begin, out.find('}', begin) + 1 - begin);
}

// Plays the same level from two scripts. Left alone, the base is killed and no coins are
// collected; with energy spent the level is won and coins come in. The endings are matched as runs
// of whole lines, so the order of the events counts too.
TEST(ShippedScripts, TheFirstLevelIsLostAloneAndWonWithEnergySpentOnTraps) {
    struct Case {
        const char* script;
        const char* ending;
        bool coinsCollected;
    };
    for (const Case& c : {Case{"first-level-alone.txt", "event LevelLose false\nevent BaseKilled\n", false},
                          Case{"first-level-helped.txt", "event LevelWin\n", true}}) {
        SCOPED_TRACE(c.script);
        Engine::IO::Testing::TemporaryDataFolder data;
        int status = -1;
        const std::string out = RunScript(c.script, data.Path(), status);
        ASSERT_EQ(status, 0) << out;
        EXPECT_NE(out.find(c.ending), std::string::npos) << out;
        // A refused upgrade would mean the script tapped before it had the energy, and the play
        // would no longer be the one intended.
        EXPECT_EQ(out.find("upgrade trap 0: InsufficientEnergy"), std::string::npos) << out;
        // Coins count as collected when the line that banks zero of them is absent.
        const bool collected = out.find("bank: 0 collected") == std::string::npos;
        EXPECT_EQ(collected, c.coinsCollected) << out;
        EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out)) << "the record on disk is the one printed";
    }
}

// Every state line printed, in order.
std::vector<nlohmann::json> States(const std::string& out) {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out);
    // State lines are mixed with event, click and bank lines; the opening key tells them apart,
    // and only they are parsed as JSON.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(R"({"frame":)")) states.push_back(nlohmann::json::parse(line));
    return states;
}

// Follows gold and collected coins over the taps on the result panel. Going home banks them once:
// 20 + 4 = 24, with 0 left to collect. A retry closes the panel with gold still 20 and the 4 coins
// still uncollected. The double pays twice: 20 + 2 * 7 = 34, after a middle state in which the
// panel is still open and nothing has been paid.
TEST(ShippedScripts, TheResultPanelBanksTheCoinsOnceTwiceForAVideoOrKeepsThemForARetry) {
    struct Case {
        const char* script;
        // Per state line: the gold, the coins collected, and what is open over the game.
        std::vector<std::tuple<int, int, std::vector<std::string>>> states;
    };
    using Open = std::vector<std::string>;
    const Open panel{"CoinsCollectedPanel"};
    for (const Case& c : {Case{"result-lost-home.txt", {{20, 4, panel}, {24, 0, {}}}},
                          Case{"result-retry.txt", {{20, 4, panel}, {20, 4, {}}}},
                          Case{"result-won-double.txt", {{20, 7, panel}, {20, 7, panel}, {34, 0, {}}}}}) {
        SCOPED_TRACE(c.script);
        Engine::IO::Testing::TemporaryDataFolder data;
        int status = -1;
        const std::string out = RunScript(c.script, data.Path(), status);
        ASSERT_EQ(status, 0) << out;
        const auto states = States(out);
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(states.size(), c.states.size()) << out;
        for (std::size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE("state " + std::to_string(i));
            const auto& [gold, collected, open] = c.states[i];
            EXPECT_EQ(states[i]["gameData"]["GoldCoins"], gold);
            EXPECT_EQ(states[i]["collectedCoins"], collected);
            EXPECT_EQ(states[i]["open"].get<Open>(), open);
        }
        EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out)) << "the record on disk is the one printed";
    }
}

// Reads three states in order: the base already hurt, the confirmation open over the in-game menu,
// and the level begun again. The first must be below 60 for the later check of exactly 60 to prove
// that the restart restored the base.
TEST(ShippedScripts, ARestartFromTheInGameMenuIsAskedFirstThenStartsTheLevelOverWithTheBaseWhole) {
    Engine::IO::Testing::TemporaryDataFolder data;
    int status = -1;
    const std::string out = RunScript("menu-restart.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << out;
    const auto states = States(out);
    ASSERT_EQ(states.size(), 3u) << out;
    EXPECT_LT(states[0]["base"]["health"].get<double>(), 60.0) << "the base has taken hits";
    EXPECT_EQ(states[1]["open"].get<std::vector<std::string>>(), (std::vector<std::string>{"GameMenu", "TwoOptionsPopup"}));
    EXPECT_EQ(states[2]["base"]["health"], 60.0);
    EXPECT_EQ(states[2]["level"]["state"], "playing");
    EXPECT_EQ(states[2]["level"]["wave"], 0);
    EXPECT_TRUE(states[2]["open"].empty());
    // The restart ends the running level first and then loads the same one. This loss carries
    // `true`, where a base that falls in play gives `LevelLose false`.
    EXPECT_NE(out.find("event LevelLose true\nevent LevelLoad 0 0\nevent LevelStart\n"), std::string::npos) << out;
    EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out));
}

TEST(ShippedScripts, TheMenusAreTappedThroughToTheFirstLevel) {
    Engine::IO::Testing::TemporaryDataFolder data;
    int status = -1;
    const std::string out = RunScript("menus.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << out;
    // An event stands before the click line that caused it, since the click is reported after its
    // handler has run. Matching both lines together ties each screen to its own tab. The hidden
    // upgrade tab shows that the menu bar cannot be tapped in a level.
    for (const char* line : {R"({"name":"PlayButton","kind":"button","rect":[240.0,1255.0,600.0,210.0],"interactable":true,"text":"PLAY"})",
                             "event UpgradeOpen\nclick UpgradeTab: hit UpgradeTab\n", "event ShopOpen\nclick ShopTab: hit ShopTab\n",
                             "event HomeOpen\nclick HomeTab: hit HomeTab\n", "event LevelStart\nclick PlayButton: hit PlayButton\n",
                             "click UpgradeTab: UpgradeTab is hidden\n", R"("text":"Wave 1/2")"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

// The fields of the state line printed `nth` (from 0).
nlohmann::json PrintedState(const std::string& out, int nth) {
    std::size_t at = 0;
    for (int seen = 0;; ++seen, ++at) {
        // Each hit is counted, then the loop's `++at` moves one character on so that the next
        // search cannot find the same line again. With fewer than `nth` + 1 state lines the result
        // is a null JSON value, which callers test before reading fields.
        at = out.find("{\"frame\":", at);
        if (at == std::string::npos) return nullptr;
        if (seen == nth) return nlohmann::json::parse(out.substr(at, out.find('\n', at) - at));
    }
}

// Buys with gold, checks the files on disk, plays a level with an energy upgrade in it, banks the
// coins, and then starts the game again over the same folder. What was bought with gold must last;
// what was bought with energy must last through the banking but not through the restart.
TEST(ShippedScripts, UpgradesBoughtByTapsLastOnDiskAndALevelsGoldChangeUndoesNothing) {
    Engine::IO::Testing::TemporaryDataFolder data;
    // Written before the first run, so that RunScript keeps this richer player: 250 gold has to
    // cover the hammer, the base and the gear.
    data.Write("GameData.json", R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":250,"SilverCoins":20,)"
                                R"("CoinMultiplierType":0,"TutorialPlayed":true,"EvolveTutorialPlayed":true,"FreeSkip":false})");
    // The base and gear prices come from the shared price helpers, so the expected gold follows
    // them; only the hammer's 150 is written out here.
    const int goldLeft = 250 - 150 - TestSupport::StoneBasePrice(1) - TestSupport::StoneEnergyPrice(1); // the hammer, base, gear
    int status = -1;
    const std::string out = RunScript("upgrades.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << out;
    for (const std::string& line : {std::string("click UnlockTrapButton2: hit UnlockTrapButton2"),
                                    std::string("click UpgradeBaseButton: hit UpgradeBaseButton"),
                                    std::string("click GearUpgradeButton: hit GearUpgradeButton"), std::string("click UpgradeCard: hit UpgradeCard"),
                                    "bank: 11 collected, gold now " + std::to_string(goldLeft + 11) + ", saved"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;

    const nlohmann::json bought = PrintedState(out, 0);
    ASSERT_FALSE(bought.is_null()) << out;
    EXPECT_EQ(bought["gameData"]["GoldCoins"], goldLeft);
    EXPECT_EQ(bought["base"]["level"], 1);
    EXPECT_EQ(bought["energyLevel"], 1);
    EXPECT_EQ(bought["traps"][1]["unlocked"], true);
    // Each trap, base and energy keeps its progress in a file of its own, apart from the player's
    // record, so every purchase is looked for in its own file.
    EXPECT_NE(data.Read("Traps/11382853-baee-46b0-bf0e-67c48cb7ffb8.json").find(R"("Unlocked":true)"), std::string::npos);
    EXPECT_NE(data.Read("Bases/d29f94d7-b84e-4726-be4a-16b30f6be558.json").find(R"("PersistentIndexInProperties":1)"),
              std::string::npos);
    EXPECT_NE(data.Read("Energies/917ad15e-e238-4ba2-9cef-31bd1346d153.json").find(R"("PersistentIndexInProperties":1)"),
              std::string::npos);

    // States 1 and 2 stand on either side of the banking. Testing only the later one for null is
    // enough, because a third state line cannot exist without a second.
    const nlohmann::json beforeBank = PrintedState(out, 1);
    const nlohmann::json afterBank = PrintedState(out, 2);
    ASSERT_FALSE(afterBank.is_null()) << out;
    EXPECT_EQ(beforeBank["traps"][0]["level"], 1) << "the spikes raised with energy";
    EXPECT_EQ(afterBank["traps"][0]["level"], 1) << "and still after the gold changed";
    EXPECT_LT(beforeBank["base"]["health"].get<float>(), 100.0f) << "the hit landed";
    EXPECT_LT(afterBank["base"]["health"].get<float>(), 90.0f) << "the base was not refilled (it heals slowly by itself)";
    EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out)) << "the record on disk is the one printed";

    // A new process over the same folder: whatever it knows of the purchases it must have read
    // from disk.
    const std::string again = RunScript("upgrades-restart.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << again;
    const nlohmann::json restarted = PrintedState(again, 0);
    ASSERT_FALSE(restarted.is_null()) << again;
    EXPECT_EQ(restarted["energyLevel"], 1);
    EXPECT_EQ(restarted["energy"], 1) << "a unit in 3.2 s, as bought before the restart";
    EXPECT_EQ(restarted["traps"][0]["level"], 0) << "a level bought with energy lasts one level";
}

} // namespace

namespace {

TEST(ShippedScripts, LoadingTheFirstLevelWritesItsProgressFilesAndSetsADamagedOneAside) {
    const std::string spikes = "Traps/07d65df6-e2df-4294-bd6b-8dcebfa956c0.json";
    // A save cut short, and one nested so deep that walking it would overflow the stack.
    for (const std::string& damaged : {std::string("{\"PersistentIndexInProperties\": "),
                                       std::string(100000, '[') + std::string(100000, ']')}) {
        // The first 40 characters are enough to name the case without printing 200000 brackets on
        // a failure.
        SCOPED_TRACE(damaged.substr(0, 40));
        Engine::IO::Testing::TemporaryDataFolder data;
        data.Write(spikes, damaged);
        // The first start meets the damaged file, sets it aside and writes a new one. The later
        // start runs over the result and must find nothing more to repair.
        for (const char* start : {"first start", "later start"}) {
            SCOPED_TRACE(start);
            int status = -1;
            const std::string out = RunScript("first-level-alone.txt", data.Path(), status);
            ASSERT_EQ(status, 0) << out;
            EXPECT_NE(out.find("event LevelLose false"), std::string::npos) << "the damaged file did not stop the level";
            for (const char* folder : {"Heroes", "Traps", "Energies", "Bases"})
                EXPECT_FALSE(std::filesystem::is_empty(data.Path() / folder)) << folder;
            EXPECT_EQ(data.Read(spikes + ".damaged"), damaged) << "the damaged progress is kept as it was";
            // A second file set aside would mean that the later start took the fresh progress for
            // damaged, or that the first moved the file twice.
            EXPECT_FALSE(std::filesystem::exists(data.Path() / (spikes + ".damaged.1")));
            EXPECT_NE(data.Read(spikes).find(R"("PersistentIndexInProperties":0)"), std::string::npos)
                << "a new file with default progress";
        }
    }
}

// The store's answer is chosen by the script line just before each purchase. The amounts follow
// from a returning player's 20 gold: a trap at 150 is 130 short, the small pack's 500 makes 520,
// and the win's 7 coins doubled add 14, giving 534.
TEST(ShippedScripts, ATrapShortOfGoldOffersCoinsThenTheShopSellsAPackRefusesAFailedPurchaseAndDoublesTheNextLevel) {
    Engine::IO::Testing::TemporaryDataFolder data;
    int status = -1;
    const std::string out = RunScript("shop.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << out;
    for (const char* line : {R"("text":"Missing Coins 130")", "click CoinOffersCloseButton: hit CoinOffersCloseButton\n",
                             "store: the next purchase completes\nclick BuySmallPack: hit BuySmallPack\n",
                             "store: the next purchase fails\nclick BuyMediumPack: hit BuyMediumPack\n",
                             "click BuyDoubleCoins: BuyDoubleCoins is hidden\n", "event LevelWin\n",
                             // first-level-helped.txt collects 7 in the same play
                             "bank: 14 collected, gold now 534, saved\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    // The pack's 500 stays through the failed purchase; the bundle's multiplier is on the record.
    EXPECT_EQ(out.find(R"("GoldCoins":1520)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("GoldCoins":520,"SilverCoins":20,"CoinMultiplierType":1)"), std::string::npos) << out;
    EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out)) << "the record on disk is the one printed";
}

} // namespace

namespace {

// Checks at every step that the tutorial leaves the right button to tap, then that the purchases
// it leads to are paid exactly and that evolving starts the second age afresh.
TEST(ShippedScripts, ANewPlayerLedOnlyByTheTutorialCompletesItThenEvolvesToTheSecondAge) {
    Engine::IO::Testing::TemporaryDataFolder data;
    // Without this record RunScript would put in a returning player, whose tutorials are already
    // done.
    data.Write("GameData.json", Game::DB::GameDataJson::Write(Game::DB::GameData::NewPlayer()));
    int status = -1;
    const std::string out = RunScript("tutorial.txt", data.Path(), status);
    ASSERT_EQ(status, 0) << out;
    // Each `ui` is followed by the tap of the one button it shows unlocked, lifted but for home.
    std::istringstream lines(out);
    std::string line;
    int steps = 0;
    while (std::getline(lines, line)) {
        if (!line.starts_with(R"({"elements")")) continue;
        std::string click;
        // The lines between a screen dump and its tap are skipped, so each dump is paired with the
        // first click after it.
        while (std::getline(lines, click) && !click.starts_with("click ")) {}
        // `click ` takes 6 characters and the name runs to the colon: in `click PlayButton: hit
        // PlayButton` the colon is at 16, which leaves the 10 letters of `PlayButton`.
        const std::string name = click.substr(6, click.find(':') - 6);
        SCOPED_TRACE(name);
        std::vector<std::string> unlocked, lifted;
        const nlohmann::json shown = nlohmann::json::parse(line);
        for (const auto& element : shown["elements"]) {
            // Elements that lack one of these keys count as not interactable, or as having sorting
            // order 0, so labels and the like drop out of both lists.
            if (element.value("interactable", false)) unlocked.push_back(element["name"]);
            if (element.value("sortingOrder", 0) == 1000 && element["kind"] == "button") lifted.push_back(element["name"]);
        }
        // Three cases: the evolve button is lifted while other buttons may stay unlocked, the home
        // button is the only one unlocked but is not lifted, and any other button is both.
        if (name == "EvolveAgeButton") {
            EXPECT_EQ(lifted, std::vector<std::string>{name}) << "the evolve tutorial locks nothing else";
        } else {
            EXPECT_EQ(unlocked, std::vector<std::string>{name});
            EXPECT_EQ(lifted, name == "CHomeButton" ? std::vector<std::string>{} : std::vector<std::string>{name});
        }
        EXPECT_NE(click.find("hit " + name), std::string::npos) << click;
        ++steps;
    }
    // The count also guards the loop itself: with no screen dumps in the output, none of the
    // checks above would have run.
    EXPECT_EQ(steps, 7) << "play, the card, home, the upgrade tab, the base, the gear, the evolve\n" << out;
    // What the first level leaves pays the base's first level and then the gear's.
    const int base = TestSupport::StoneBasePrice(1), gear = TestSupport::StoneEnergyPrice(1);
    const nlohmann::json banked = PrintedState(out, 0);
    ASSERT_FALSE(banked.is_null()) << out;
    EXPECT_GE(banked["gameData"]["GoldCoins"].get<int>(), base + gear) << out;
    // Banking the first level's coins does not complete the tutorial; the state after the base and
    // gear are bought is the first one here to show it done.
    EXPECT_EQ(banked["gameData"]["TutorialPlayed"], false);
    const nlohmann::json completed = PrintedState(out, 1);
    ASSERT_FALSE(completed.is_null()) << out;
    EXPECT_EQ(completed["gameData"]["TutorialPlayed"], true) << out;
    EXPECT_EQ(completed["gameData"]["GoldCoins"].get<int>(), banked["gameData"]["GoldCoins"].get<int>() - base - gear);
    EXPECT_EQ(completed["base"]["level"], 1);
    EXPECT_EQ(completed["energyLevel"], 1);
    // Evolving moves the player to timeline 1 and sets the gold to 0, whatever was left after the
    // two purchases.
    const nlohmann::json evolved = PrintedState(out, 2);
    EXPECT_EQ(evolved["gameData"]["CurrentTimeline"], 1);
    EXPECT_EQ(evolved["gameData"]["GoldCoins"], 0);
    EXPECT_EQ(evolved["gameData"]["EvolveTutorialPlayed"], true);
    EXPECT_EQ(evolved["level"]["age"], 1);
    EXPECT_EQ(data.Read("GameData.json"), PrintedRecord(out)) << "the record on disk is the one printed";
    EXPECT_FALSE(std::filesystem::exists(data / "Bases" / "d29f94d7-b84e-4726-be4a-16b30f6be558.json"))
        << "the first age's progress is gone";
}

} // namespace
