// Every level of every age played whole by the built game, headless, alone and helped by raising
// two traps with energy: what it prints (waves, kills with their places, hits on the base, the
// record) and what it leaves in the data folder must match the outcomes kept in tests/outcomes/
// exactly. Work on speed must not change a battle. After a deliberate change of the game's rules
// or tuning, run the test with LANE_UPDATE_OUTCOMES=1 to write the new outcomes, read the
// difference, and commit it.
#include "game/Features/DB/Local/GameDataJson.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Play {
    int age;
    int level;
    bool helped;
};

std::string Name(const Play& play) {
    return "age" + std::to_string(play.age) + "-level" + std::to_string(play.level) + (play.helped ? "-helped" : "-alone");
}

std::string Script(const Play& play) {
    std::string script = "trace WaveLoad WaveEnd LevelWin LevelLose BaseKilled EnemyKilledWithGold HitBase\n";
    script += "event LevelLoad " + std::to_string(play.age) + " " + std::to_string(play.level) + "\n";
    script += "event LevelStart\n";
    if (play.helped)
        for (int i = 0; i < 4; ++i) script += "seconds 5\nupgrade trap 0\nupgrade trap 1\n";
    script += "until LevelWin,LevelLose 900\nbank\nstate\nquit\n";
    return script;
}

// What the game printed, then every file it left in the data folder, sorted by path; the
// analytics log's clock readings are blanked, since they differ from run to run. The game's log
// goes to a file beside the data folder, for a failure to show.
std::string Outcome(const Play& play, const Engine::IO::Testing::TemporaryDataFolder& data) {
    const auto script = data / "outcome-script.txt";
    Engine::IO::Testing::WriteBytes(script, Script(play));
    // A returning player: the battle as it is once the tutorials are over.
    Engine::IO::Testing::WriteBytes(data / "game" / "GameData.json", Game::DB::GameDataJson::Write(TestSupport::ReturningPlayer()));
    const std::string command = std::string(LANE_EXECUTABLE) + " --headless --data-dir " + (data / "game").string() +
                                " --script " + script.string() + " 2>" + (data / "game.log").string();
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    out += "--- exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n";

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "game"))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), data / "game"));
    std::sort(files.begin(), files.end());
    const std::regex clock(R"("time":"[^"]*")");
    for (const auto& file : files) {
        out += "--- " + file.generic_string() + "\n";
        out += std::regex_replace(Engine::IO::Testing::ReadBytes(data / "game" / file), clock, R"("time":"-")");
        out += "\n";
    }
    return out;
}

std::filesystem::path KeptOutcome(const Play& play) {
    return std::filesystem::path(LANE_ASSETS_DIR).parent_path() / "tests" / "outcomes" / (Name(play) + ".txt");
}

class LevelOutcomesTest : public ::testing::TestWithParam<Play> {};

TEST_P(LevelOutcomesTest, ThePlayEndsAsKept) {
    const Play& play = GetParam();
    Engine::IO::Testing::TemporaryDataFolder data;
    const std::string outcome = Outcome(play, data);
    if (std::getenv("LANE_UPDATE_OUTCOMES")) {
        Engine::IO::Testing::WriteBytes(KeptOutcome(play), outcome);
        return;
    }
    const std::string kept = Engine::IO::Testing::ReadBytes(KeptOutcome(play));
    ASSERT_FALSE(kept.empty()) << "no outcome kept at " << KeptOutcome(play);
    EXPECT_EQ(outcome, kept) << "the game's log:\n" << Engine::IO::Testing::ReadBytes(data / "game.log");
}

std::vector<Play> EveryPlay() {
    std::vector<Play> plays;
    for (int age = 0; age < 3; ++age)
        for (int level = 0; level < 3; ++level)
            for (bool helped : {false, true}) plays.push_back({age, level, helped});
    return plays;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelOutcomesTest, ::testing::ValuesIn(EveryPlay()),
                         [](const ::testing::TestParamInfo<Play>& info) {
                             std::string name = Name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
