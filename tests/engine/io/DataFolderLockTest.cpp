// One game to a data folder: the lock is refused while another holds it, and never taken through a link.
#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/support/TemporaryDataFolder.h"

namespace {

using Engine::IO::DataFolderLock;
using Engine::IO::Testing::ReadBytes;
using Engine::IO::Testing::TemporaryDataFolder;
using Engine::IO::Testing::WriteBytes;
using Status = DataFolderLock::Status;

// The first lock sits in an optional so the test can end it at a chosen moment: destroying the
// lock object is what frees the folder. The refused lock and the one on the other folder are
// temporaries, gone at the end of their own statement.
TEST(DataFolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    TemporaryDataFolder folder, other;
    std::optional<DataFolderLock> first(std::in_place, folder.Path());
    ASSERT_EQ(first->GetStatus(), Status::Held) << first->Problem();
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::InUse);
    EXPECT_EQ(DataFolderLock(other.Path()).GetStatus(), Status::Held) << "another folder is free";
    first.reset();
    const DataFolderLock again(folder.Path());
    EXPECT_EQ(again.GetStatus(), Status::Held);
    EXPECT_TRUE(again.Problem().empty());
}

TEST(DataFolderLock, ALinkAtTheLockFileOrAMissingFolderFailsWithTheFileNamed) {
    TemporaryDataFolder folder;
    WriteBytes(folder / "victim.txt", "not yours");
    // The link bears the lock file's own name and points at a file that exists, so an open that
    // followed it would succeed. The Failed status and the victim's unchanged bytes together show
    // that it was not followed.
    std::filesystem::create_symlink(folder / "victim.txt", folder / DataFolderLock::kFileName);
    const DataFolderLock linked(folder.Path());
    EXPECT_EQ(linked.GetStatus(), Status::Failed);
    EXPECT_TRUE(linked.Problem().starts_with((folder / DataFolderLock::kFileName).string() + ": ")) << linked.Problem();
    EXPECT_EQ(ReadBytes(folder / "victim.txt"), "not yours");

    const DataFolderLock missing(folder / "no-such-folder");
    EXPECT_EQ(missing.GetStatus(), Status::Failed);
    // The lock does not make the folder, and the problem names the lock file inside it.
    EXPECT_TRUE(missing.Problem().starts_with((folder / "no-such-folder" / DataFolderLock::kFileName).string()))
        << missing.Problem();
}

} // namespace
