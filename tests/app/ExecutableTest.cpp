// Runs the built lane-defence as a player or a test script would.
#include "engine/io/DataFolderLock.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// status is the exit code, or -1 when the command did not exit normally; no test expects -1, so
// such an end fails the status check.
struct RunResult {
    int status;
    std::string out; // standard output and standard error together
};

// Feeds the script to the game on standard input and blocks until it ends. The script sits in a
// scratch folder of its own, so it never appears among the files of the data folder under test.
// The arguments pass through a shell, which is how a caller can hand over an empty argument by
// writing ''.
RunResult RunGame(const std::string& arguments, const std::string& script) {
    Engine::IO::Testing::TemporaryDataFolder scratch;
    scratch.Write("script.txt", script);
    const std::string command = std::string(LANE_EXECUTABLE) + " " + arguments + " < " +
                                (scratch / "script.txt").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    // pclose waits for the command and returns a raw wait status, not an exit code; WEXITSTATUS
    // has a meaning only once WIFEXITED holds.
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

} // namespace

TEST(Executable, HeadlessRunSavesANewPlayerAndASecondRunLoadsIt) {
    Engine::IO::Testing::TemporaryDataFolder data;
    const std::string options = "--headless --data-dir " + data.Path().string();

    RunResult first = RunGame(options, "seconds 2\nframes 3\nstate\nquit\n");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(data.Read("GameData.json"),
              R"({"CurrentTimeline":0,"CurrentLevel":0,"Gems":10,"GoldCoins":20,"SilverCoins":20,)"
              R"("CoinMultiplierType":0,"TutorialPlayed":false,"EvolveTutorialPlayed":false,"FreeSkip":false})");
    // Two seconds at 60 frames each and three more frames: 2 * 60 + 3 = 123.
    EXPECT_NE(first.out.find(R"("frame":123)"), std::string::npos) << first.out;

    // This record leaves out the later fields, such as SilverCoins, and must load all the same.
    // The check below stops after GoldCoins, so it does not pin what the omitted fields become.
    data.Write("GameData.json", R"({"CurrentTimeline":1,"CurrentLevel":2,"Gems":3,"GoldCoins":444})");
    RunResult second = RunGame(options, "state\n"); // the end of the script acts as quit
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_NE(second.out.find(R"("gameData":{"CurrentTimeline":1,"CurrentLevel":2,"Gems":3,"GoldCoins":444,)"),
              std::string::npos)
        << second.out;
}

TEST(Executable, MistakesAreNamedAndExitWithStatusTwo) {
    Engine::IO::Testing::TemporaryDataFolder data;
    const std::string dir = " --data-dir " + data.Path().string();
    struct Case {
        std::string arguments;
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"--headless --bogus", "", "lane-defence: unknown option --bogus"},
        {"--headless --data-dir", "", "lane-defence: option --data-dir needs a value"},
        {"--headless" + dir, "frames 1\n\njump 3\n", "script line 3: unknown command \"jump\""},
        {"--headless" + dir, "frames x\n",
         "script line 1: \"x\" is not a count of frames from 0 to 216000 (usage: frames N)"},
        // Every number a word takes is bounded, so that no script hangs or saves an absurd balance.
        {"--headless" + dir, "frames 9223372036854775807\n", "script line 1: \"9223372036854775807\" is not a count of frames"},
        {"--headless" + dir, "frames -1\n", "script line 1: \"-1\" is not a count of frames"},
        {"--headless" + dir, "seconds 1e12\n", "script line 1: \"1e12\" is not a duration from 0 to 3600 seconds"},
        {"--headless" + dir, "seconds 1e300\n", "script line 1: \"1e300\" is not a duration from 0 to 3600 seconds"},
        {"--headless" + dir, "frames 1\nuntil LevelWin 1e12\n",
         "script line 2: \"1e12\" is not a duration from 0 to 3600 seconds"},
        {"--headless" + dir, "bank -1e38\n", "script line 1: bank takes at most a multiplier from 0 to 100"},
        {"--headless" + dir, "damage all 1e30\n", "script line 1: damage takes \"all\" and an amount from 0 to 1e9"},
        {"--headless --data-dir ''", "", "lane-defence: option --data-dir needs a path, not an empty text"},
        {"--headless --script ''" + dir, "", "lane-defence: option --script needs a path, not an empty text"},
        {"--headless --script " + data.Path().string() + dir, "",
         "lane-defence: --script " + data.Path().string() + " is a folder, not a script file"},
        {"--headless --data-dir " + (data / "GameData.json").string(), "",
         "lane-defence: --data-dir " + (data / "GameData.json").string() + " is not a folder"},
        {"--headless" + dir, "event NoSuchEvent\n", "script line 1: unknown event \"NoSuchEvent\""},
        {"--headless" + dir, "key Spacebar\n", "script line 1: \"Spacebar\" is not a key name"},
        {"--headless" + dir, "event LevelLoad 0\n",
         "script line 1: event LevelLoad takes 2 argument(s), got 1 (usage: event NAME [ARGS...])"},
        {"--headless" + dir, "event LevelLose maybe\n",
         "script line 1: argument 1 of event LevelLose, \"maybe\", is not true or false (usage: event NAME [ARGS...])"},
        {"--headless" + dir, "event SendCurrentLevelData 1\n",
         "script line 1: event SendCurrentLevelData carries game objects and cannot be raised from a script"},
    };
    // Gives the case that passes GameData.json as its data folder a real file to be refused. All
    // the cases share this one folder, so a new case must not rely on finding it untouched.
    data.Write("GameData.json", "{}");
    for (const Case& c : cases) {
        RunResult run = RunGame(c.arguments, c.script);
        EXPECT_EQ(run.status, 2) << c.arguments << " / " << c.script;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << run.out;
    }
}

TEST(Executable, RemoteValuesThatCannotBeReadAreNamedAndStartUpGoesOnWithoutWaiting) {
    Engine::IO::Testing::TemporaryDataFolder data;
    // Two different ways to be unreadable: a number beyond the range of a double, whose largest
    // value is about 1.8e308, and 100000 arrays opened one inside the other and never closed.
    for (const std::string& text : {std::string("[1e309]"), std::string(100000, '[')}) {
        // Cut to ten characters so that a failure does not print all 100000 brackets.
        SCOPED_TRACE(text.substr(0, 10));
        data.Write("remote-config.json", text);
        // One second of game time: far short of the start-up's 10 s wait for an answer.
        RunResult run = RunGame("--headless --data-dir " + data.Path().string(), "seconds 1\n");
        ASSERT_EQ(run.status, 0) << run.out;
        // The expected text stops at "is " because the reason that follows may differ between the
        // two inputs.
        EXPECT_NE(run.out.find("Remote config simulator: " + (data / "remote-config.json").string() + " is "),
                  std::string::npos)
            << run.out;
        // Seeing this line within one second of game time is what shows that the wait was not sat
        // out.
        EXPECT_NE(run.out.find("start-up goes on with the authored remote values"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("did not answer within"), std::string::npos) << run.out;
    }
}

TEST(Executable, ASecondGameOnTheSameDataFolderSaysItIsInUseAndLosesNothing) {
    Engine::IO::Testing::TemporaryDataFolder data;
    const std::string record = R"({"CurrentTimeline":0,"CurrentLevel":1,"Gems":3,"GoldCoins":444})";
    data.Write("GameData.json", record);
    // The test process holds the lock itself in place of a first game. The lock must outlive the
    // run below, and being declared after the folder it is released before the folder goes away.
    const Engine::IO::DataFolderLock firstGame(data.Path());
    ASSERT_EQ(firstGame.GetStatus(), Engine::IO::DataFolderLock::Status::Held);

    // Had the game started, the script would have banked; status 3 keeps a folder in use apart
    // from the mistakes that exit with 2.
    RunResult second = RunGame("--headless --data-dir " + data.Path().string(), "bank\nquit\n");
    EXPECT_EQ(second.status, 3) << second.out;
    EXPECT_NE(second.out.find("lane-defence: the data folder " + data.Path().string() +
                              " is in use by another lane-defence; close that one first, or give this one another "
                              "--data-dir."),
              std::string::npos)
        << second.out;
    // The record is shorter than the nine fields a save writes, as the first test shows, so even a
    // save of the same values would change these bytes.
    EXPECT_EQ(data.Read("GameData.json"), record);
    // Beside the record only the lock's own file may be there: the refused game must leave nothing
    // else behind.
    EXPECT_EQ(Engine::IO::Testing::Names(data.Path()),
              (std::vector<std::string>{"GameData.json", std::string(Engine::IO::DataFolderLock::kFileName)}));
}

TEST(Executable, AScriptMayStartWithAByteOrderMarkAndBankSaysWhetherItsSaveLanded) {
    Engine::IO::Testing::TemporaryDataFolder data;
    // The mark is a literal of its own because a hex escape takes every hex digit after it: joined
    // up, the f of "frames" would be read as part of \xBF. If the mark were not skipped, the first
    // word would be unknown and the status 2.
    RunResult saved = RunGame("--headless --data-dir " + data.Path().string(), "\xEF\xBB\xBF" "frames 1\nbank\n");
    EXPECT_EQ(saved.status, 0) << saved.out;
    EXPECT_NE(saved.out.find("bank: 0 collected, gold now 20, saved\n"), std::string::npos) << saved.out;

    // A data folder that can never be made: the save cannot land.
    RunResult refused = RunGame("--headless --data-dir " + data.UncreatableFolder().string(), "bank\n");
    // A save that fails alters only the wording of the bank line; the run still exits with 0.
    EXPECT_EQ(refused.status, 0) << refused.out;
    EXPECT_NE(refused.out.find("bank: 0 collected, gold now 20, not saved\n"), std::string::npos) << refused.out;
}

TEST(Executable, QuittingDuringTheLastWaveEndsNeitherTheWaveNorTheLevel) {
    Engine::IO::Testing::TemporaryDataFolder data;
    data.Write("GameData.json", Game::DB::GameDataJson::Write(TestSupport::ReturningPlayer())); // no tutorial
    // The first level's first wave dies as it comes; its second and last one walks the lane.
    std::string script = "event LevelStart\n";
    // Five rounds of one second followed by damage to all, so enemies that appear over several
    // seconds are all caught.
    for (int second = 0; second < 5; ++second) script += "seconds 1\ndamage all 1e9\n";
    // The trace is switched on only after the second wave has loaded, so the first wave's own
    // WaveEnd is not printed and any WaveEnd in the output belongs to the last wave. The eight
    // seconds without damage let enemies gather on the lane before the state is printed.
    script += "until WaveLoad 5\ntrace WaveEnd LevelWin\nseconds 8\nstate\nquit\n";
    RunResult run = RunGame("--headless --data-dir " + data.Path().string(), script);
    ASSERT_EQ(run.status, 0) << run.out;
    // The wave index counts from 0, so "wave":1 of "waves":2 is the last one.
    ASSERT_NE(run.out.find(R"("state":"playing","age":0,"level":0,"wave":1,"waves":2},"enemies":)"), std::string::npos)
        << "the game should quit with the last wave on the lane:\n"
        << run.out;
    // Guards the two checks below: with no enemies left at the time of quitting, there would be
    // nothing for the shut-down to miscount.
    EXPECT_EQ(run.out.find("\"enemies\":0,"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("event WaveEnd"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("event LevelWin"), std::string::npos) << run.out;
}
