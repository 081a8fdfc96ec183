// The --check-assets command body: its printout and its answer.
#include "app/CheckAssets.h"
#include "game/GameTypes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Templates and scenes need no game types, so these documents check the same whatever the game registers.
const std::string kGuid = "00000000-0000-0000-0000-0000000000a1";

// Both files carry the same guid, yet the layer is the only complaint expected. Since err is
// compared whole, a second line about the shared guid would fail the test.
TEST(CheckAssetsCommand, PrintsEveryErrorThenASummaryAndAnswersOne) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    folder.Write("a.json", R"({"guid": ")" + kGuid + R"(", "type": "Template", "name": "A", "layer": 99})");
    folder.Write("b.json", R"({"guid": ")" + kGuid + R"(", "type": "Template", "name": "B"})");
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(App::RunCheckAssets(folder.Path().string(), out, err), 1);
    const std::string root = folder.Path().generic_string();
    // Error lines name files with forward slashes (generic_string), while the summary repeats the
    // folder as it was passed in (string), so the two expectations build their paths differently.
    EXPECT_EQ(err.str(), root + "/a.json: /layer: expected a layer from 0 to 31, got 99\n");
    EXPECT_EQ(out.str(), "Checked " + folder.Path().string() + ": 1 error.\n");

    // The rewrite drops the bad layer and also gives a.json a guid of its own, so it no longer
    // shares one with b.json. The scene has no guid at all and must still pass.
    folder.Write("a.json", R"({"guid": "00000000-0000-0000-0000-0000000000a2", "type": "Template", "name": "A"})");
    folder.Write("c.json", R"({"type": "Scene", "objects": [{"name": "Camera"}]})");
    // The streams keep what the first run wrote. Without emptying them the second run's text would
    // be appended and the exact comparisons would fail.
    out.str("");
    err.str("");
    EXPECT_EQ(App::RunCheckAssets(folder.Path().string(), out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), "Checked " + folder.Path().string() + ": no errors.\n");
}

TEST(CheckAssetsCommand, WarningsFollowTheErrorsAndAloneStillAnswerZero) {
    // HeroData is a game type, unlike the templates and scenes of the test above, so the types
    // have to be registered before the folder is checked.
    Game::RegisterGameTypes();
    Engine::IO::Testing::TemporaryDataFolder folder;
    folder.Write("hero.json", R"({"guid": ")" + kGuid + R"(", "type": "HeroData"})");
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(App::RunCheckAssets(folder.Path().string(), out, err), 0);
    const std::string root = folder.Path().generic_string();
    EXPECT_EQ(err.str(), "warning: " + root + "/hero.json: /fields/Prefab: is not set; no hero is built\n" +
                             "warning: " + root + "/hero.json: /fields/HeroStatsMap: has no level 0, the level a new player starts at\n");
    EXPECT_EQ(out.str(), "Checked " + folder.Path().string() + ": no errors, 2 warnings.\n");

    folder.Write("broken.json", R"({"guid": "00000000-0000-0000-0000-0000000000a2", "type": "Template", "name": "B", "layer": 99})");
    out.str("");
    err.str("");
    EXPECT_EQ(App::RunCheckAssets(folder.Path().string(), out, err), 1);
    // Only the start of the output is pinned, which proves that the error comes ahead of both
    // hero.json warnings. That the warnings are still counted is left to the summary below.
    EXPECT_TRUE(err.str().starts_with(root + "/broken.json: /layer: ")) << err.str();
    EXPECT_EQ(out.str(), "Checked " + folder.Path().string() + ": 1 error, 2 warnings.\n");
}

TEST(CheckAssetsCommand, AMissingFolderIsAnError) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    std::ostringstream out;
    std::ostringstream err;
    // The temporary folder exists but "nothing" is never made inside it, so the path has a valid
    // parent and only its last part is missing.
    EXPECT_EQ(App::RunCheckAssets((folder / "nothing").string(), out, err), 1);
    EXPECT_EQ(err.str(), (folder / "nothing").generic_string() + ": no such folder\n");
}

} // namespace
