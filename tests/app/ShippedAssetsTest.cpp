// The shipped assets as continuous integration checks them: through the built game itself.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

TEST(ShippedAssets, EveryDocumentUnderAssetsPassesTheGamesOwnCheck) {
    // The folder is quoted so that a path with spaces reaches the game as one argument.
    const std::string command = std::string(LANE_EXECUTABLE) + " --check-assets \"" + LANE_ASSETS_DIR + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    // An exit code can be read only after a normal exit, so this is asserted before WEXITSTATUS is
    // used.
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("no errors."), std::string::npos) << out;
}

} // namespace
