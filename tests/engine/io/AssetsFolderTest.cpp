/*
 * Checks which assets folder is chosen from several candidates: a named folder first, then the
 * installed one beside the executable, then the source tree, and last the bare relative name. The
 * fixture builds these folders inside a temporary one, and each test creates, removes from the
 * search or renames a candidate. The final test asks about the real build.
 */
#include "engine/io/AssetsFolder.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TemporaryDataFolder.h"

namespace Engine::IO {
namespace {

/// An install under a prefix (bin/ and share/lane-defence/assets) and a source tree's assets.
class AssetsFolderTest : public ::testing::Test {
protected:
    // The installed assets folder is left out on purpose: its presence decides the outcome, so
    // tests that want it create it.
    void SetUp() override {
        std::filesystem::create_directories(Bin());
        std::filesystem::create_directories(Sources());
    }
    std::filesystem::path Bin() const { return _folder / "prefix" / "bin"; }
    std::filesystem::path Installed() const { return _folder / "prefix" / "share" / "lane-defence" / "assets"; }
    std::filesystem::path Sources() const { return _folder / "source" / "assets"; }
    AssetsSearch Search() const { return {{}, Bin(), "../share/lane-defence/assets", Sources()}; }

    Testing::TemporaryDataFolder _folder;
};

TEST_F(AssetsFolderTest, AnInstalledCopyUsesItsOwnAssetsBeforeTheSourceTree) {
    std::filesystem::create_directories(Installed());
    // Paths compare by their text, so the result must come back without the "bin/.." of the
    // relative search path.
    EXPECT_EQ(LocateAssetsFolder(Search()), Installed());
}

TEST_F(AssetsFolderTest, ABuildThatIsNotInstalledUsesTheSourceTreeItCameFrom) {
    EXPECT_EQ(LocateAssetsFolder(Search()), Sources());
}

TEST_F(AssetsFolderTest, ANamedFolderWinsEvenWhenMissingSoThatItsErrorsNameIt) {
    std::filesystem::create_directories(Installed());
    AssetsSearch search = Search();
    search.named = _folder / "missing";
    EXPECT_EQ(LocateAssetsFolder(search), _folder / "missing");
}

TEST_F(AssetsFolderTest, WithNothingFoundTheRelativeNameIsLeftForReadsToReport) {
    AssetsSearch search = Search();
    search.sourceTree = _folder / "gone";
    EXPECT_EQ(LocateAssetsFolder(search), std::filesystem::path("assets"));
    // The installed folder exists this time, but without the executable's folder there is nothing
    // to resolve its relative path against.
    search.executableFolder.clear();
    std::filesystem::create_directories(Installed());
    EXPECT_EQ(LocateAssetsFolder(search), std::filesystem::path("assets"));
}

// The test binary is never installed and may be built anywhere: it finds the assets it was built from.
TEST(AssetsFolderOfThisBuild, IsTheSourceTreesWhateverTheWorkingFolder) {
    if (std::getenv("LANE_ASSETS_DIR")) GTEST_SKIP() << "LANE_ASSETS_DIR names the folder";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const std::filesystem::path found = LocateAssetsFolder();
    // The working folder belongs to the whole process, so it is put back before the check for the
    // tests that follow.
    std::filesystem::current_path(previous);
    EXPECT_EQ(found, std::filesystem::path(LANE_ASSETS_DIR));
}

} // namespace
} // namespace Engine::IO
