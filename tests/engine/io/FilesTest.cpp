/*
 * Exercises the file functions on real temporary folders and checks both the result they return
 * and what is left on disk. Atomic writes get the most attention: the new text goes to a temporary
 * file that is then renamed over the target, so a success leaves no extra file, a failure leaves
 * the target alone, and a simulated crash leaves a temporary file for DeleteTemporaryLeftovers to
 * sweep up. Failures are compared with the system's message for an errno value, so the text of an
 * error is held as well as the fact of it.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/SimulatedWriteCrash.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Engine::IO {
namespace {

using Testing::Names;
using Testing::ReadBytes;
using Testing::TemporaryDataFolder;
using Testing::WriteBytes;
using Strings = std::vector<std::string>;

// The expected text is built from the errno value because its wording differs between C libraries.
std::string SystemMessage(int error) { return std::error_code(error, std::generic_category()).message(); }

// GoogleTest builds a new fixture for each test, so no test sees files left by another.
class FilesTest : public ::testing::Test {
protected:
    TemporaryDataFolder folder;
};

TEST_F(FilesTest, ReadTextGivesTheBytesAsWritten) {
    // Accents, a CR LF pair and a NUL would show up any decoding, newline translation or C string
    // handling on the way. The NUL is added as a char because inside the literal it would end the
    // text there.
    const std::string bytes = std::string("h\xC3\xA9llo \xE2\x9C\x93\r\nline two\n") + '\0' + "after nul";
    WriteBytes(folder / "text.txt", bytes);
    const IoValue<std::string> read = Files::ReadText(folder / "text.txt");
    ASSERT_TRUE(read.Ok()) << read.result.Message();
    EXPECT_EQ(read.value, bytes);
}

TEST_F(FilesTest, ReadTextReportsTheSystemMessage) {
    // The two failures arise at different points: a missing file cannot be opened, while on POSIX
    // systems a folder may open for reading and fail with EISDIR at the read itself.
    std::filesystem::create_directory(folder / "folder");
    const IoValue<std::string> missing = Files::ReadText(folder / "missing.txt");
    const IoValue<std::string> directory = Files::ReadText(folder / "folder");
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.result.Message(), SystemMessage(ENOENT));
    EXPECT_FALSE(directory.Ok());
    EXPECT_EQ(directory.result.Message(), SystemMessage(EISDIR));
}

TEST_F(FilesTest, CreateEmptyNeverTouchesAnExistingFile) {
    ASSERT_TRUE(Files::CreateEmpty(folder / "new.txt").Ok());
    EXPECT_TRUE(Files::Exists(folder / "new.txt"));
    EXPECT_EQ(std::filesystem::file_size(folder / "new.txt"), 0u);

    WriteBytes(folder / "old.txt", "keep me");
    const IoResult again = Files::CreateEmpty(folder / "old.txt");
    EXPECT_FALSE(again.Ok());
    // EEXIST shows that an existing file is an error here, not a quiet success, so a caller can
    // tell that the file was not its own creation.
    EXPECT_EQ(again.Message(), SystemMessage(EEXIST));
    EXPECT_EQ(ReadBytes(folder / "old.txt"), "keep me");
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeTextAndLeavesNothingElse) {
    struct Case {
        const char* name;
        const char* before; // null: no file yet
        std::string text;
    };
    // The shorter text would leave a tail of the old one if the file were overwritten in place
    // without being cut. The empty text must give an existing file of no bytes, not a missing one.
    const Case cases[] = {
        {"new file", nullptr, "{\"a\":1}"},
        {"shorter than before", "a much longer previous content", "short"},
        {"longer than before", "x", std::string(100000, 'y')},
        {"empty text", "something", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the "new file" case free of an earlier save.json, and lets
        // the listing below expect exactly one name.
        TemporaryDataFolder local;
        if (c.before) WriteBytes(local / "save.json", c.before);
        const IoResult written = Files::WriteTextAtomic(local / "save.json", c.text);
        ASSERT_TRUE(written.Ok()) << written.Message();
        EXPECT_EQ(ReadBytes(local / "save.json"), c.text);
        EXPECT_EQ(Names(local.Path()), Strings{"save.json"});
    }
}

TEST_F(FilesTest, AtomicWriteFailuresLeaveTheTargetAndNoTemporaryFile) {
    const IoResult noFolder = Files::WriteTextAtomic(folder / "missing" / "save.json", "text");
    EXPECT_FALSE(noFolder.Ok());
    // The write does not create a missing parent folder; a caller has to do that first.
    EXPECT_EQ(noFolder.Message(), SystemMessage(ENOENT));

    // Writing inside.txt below it makes save.json a folder, which a file cannot be renamed over.
    // The listing at the end shows that the temporary file was cleaned up after that failure.
    WriteBytes(folder / "save.json" / "inside.txt", "kept");
    const IoResult overFolder = Files::WriteTextAtomic(folder / "save.json", "text");
    EXPECT_FALSE(overFolder.Ok());
    EXPECT_EQ(overFolder.Message(), SystemMessage(EISDIR));
    EXPECT_EQ(ReadBytes(folder / "save.json" / "inside.txt"), "kept");
    EXPECT_EQ(Names(folder.Path()), Strings{"save.json"});
}

TEST_F(FilesTest, CrashBeforeTheRenameLeavesThePreviousTextWhole) {
    const std::filesystem::path target = folder / "save.json";
    ASSERT_TRUE(Files::WriteTextAtomic(target, "previous save").Ok());
    {
        // With no step count given, the crash comes when the temporary file already holds the
        // whole new text but has not been renamed.
        SimulatedWriteCrash crash;
        const IoResult interrupted = Files::WriteTextAtomic(target, "next save");
        EXPECT_FALSE(interrupted.Ok());
        EXPECT_EQ(interrupted.Message(), SimulatedWriteCrash::kMessage);
    }
    EXPECT_EQ(ReadBytes(target), "previous save");
    EXPECT_EQ(Files::ReadText(target).value, "previous save");
    const Strings left = Names(folder.Path());
    // Names gives a sorted list, and "save.json" sorts before the longer name that begins with it,
    // so the temporary file is the second entry.
    ASSERT_EQ(left.size(), 2u);
    const std::string& temporary = left[1];
    EXPECT_TRUE(temporary.starts_with("save.json.tmp-")) << temporary;
    // The prefix is 14 characters and the part that varies is 16, so the whole name has 30. The
    // sweep recognises leftovers by this same form, so the two must change together.
    EXPECT_EQ(temporary.size(), std::string("save.json.tmp-").size() + 16) << temporary;
    EXPECT_EQ(ReadBytes(folder / temporary), "next save");

    // The next write takes a name of its own and goes through; the leftover stays as it was.
    ASSERT_TRUE(Files::WriteTextAtomic(target, "third").Ok());
    EXPECT_EQ(ReadBytes(target), "third");
    // A successful write removes its own temporary file but does not sweep up those of earlier
    // writes.
    EXPECT_EQ(Names(folder.Path()), (Strings{"save.json", temporary}));
}

TEST_F(FilesTest, TheLeftoversOfInterruptedWritesAreDeletedAndNothingElse) {
    {
        // One crash object interrupts both writes, leaving one temporary file at the top and one
        // in a subfolder, so the sweep has to descend to find them both.
        SimulatedWriteCrash crash;
        EXPECT_FALSE(Files::WriteTextAtomic(folder / "save.json", "cut short").Ok());
        std::filesystem::create_directories(folder / "Traps");
        EXPECT_FALSE(Files::WriteTextAtomic(folder / "Traps" / "trap.json", "cut short").Ok());
    }
    WriteBytes(folder / "victim.txt", "not yours");
    // The link's name has the full form of a leftover, so it counts as one and is deleted like the
    // others.
    std::filesystem::create_symlink(folder / "victim.txt", folder / "planted.json.tmp-0123456789abcdef");
    // Each name misses the form by one detail: no digits at all, a last character that is not
    // hexadecimal, 17 digits instead of 16, and no dash or digits after ".tmp".
    const Strings kept = {"notes.tmp-", "notes.tmp-0123456789abcdeg", "notes.tmp-0123456789abcdef0", "save.json.tmp"};
    for (const std::string& name : kept) WriteBytes(folder / name, "someone's");

    // The three are the leftover of save.json, the leftover of trap.json and the planted link.
    EXPECT_EQ(Files::DeleteTemporaryLeftovers(folder.Path()), 3);
    Strings expected = kept;
    // Traps stays although it is now empty. There is no save.json to expect, since its only write
    // was cut short.
    expected.insert(expected.end(), {"Traps", "victim.txt"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder.Path()), expected);
    EXPECT_TRUE(Names(folder / "Traps").empty());
    EXPECT_EQ(ReadBytes(folder / "victim.txt"), "not yours") << "a link is deleted, never followed";
}

TEST_F(FilesTest, AnAtomicWriteNeverFollowsALinkAtItsTemporaryNameOrItsTarget) {
    const std::filesystem::path victim = folder / "victim.txt";
    WriteBytes(victim, "not yours");
    // A link where an older game put its temporary file, and one in place of the save itself.
    std::filesystem::create_symlink(victim, folder / "save.json.tmp");
    std::filesystem::create_symlink(victim, folder / "linked.json");

    // The link at "save.json.tmp" does no harm because the temporary name carries a varying ending
    // and so differs from it.
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "save.json", "the record").Ok());
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "linked.json", "the record").Ok());
    EXPECT_EQ(ReadBytes(victim), "not yours");
    EXPECT_EQ(ReadBytes(folder / "save.json"), "the record");
    // A rename acts on the name in the folder, not on what a link there points to, so the target
    // becomes an ordinary file.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "linked.json")) << "the link itself is replaced";
    EXPECT_EQ(ReadBytes(folder / "linked.json"), "the record");
}

TEST_F(FilesTest, TwoWritersOfOneFileNeverShareATemporaryFileAndAReaderSeesOneWholeText) {
    const std::filesystem::path target = folder / "save.json";
    // The texts differ in both letter and length, so a mixture or a cut-off text equals neither of
    // them.
    const std::string first(5000, 'a'), second(3000, 'b');
    // The file must exist before the reader starts: a failed read would not give either text and
    // would be counted as torn.
    ASSERT_TRUE(Files::WriteTextAtomic(target, first).Ok());
    // Both writer threads add to this count, so it has to be atomic; torn is touched by the main
    // thread alone.
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 150; ++i)
            if (!Files::WriteTextAtomic(target, text).Ok()) ++failures;
    };
    std::thread a(writer, first), b(writer, second);
    int torn = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string read = Files::ReadText(target).value;
        if (read != first && read != second) ++torn;
    }
    // Both threads must be done before the checks, or the failure count could still grow and a
    // temporary file in use could appear in the listing.
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Names(folder.Path()), Strings{"save.json"});
}

TEST_F(FilesTest, KeepAsideTakesTheFirstFreeNumberedName) {
    for (const char* bytes : {"first", "second", "third"}) {
        WriteBytes(folder / "save.json", bytes);
        // KeepAside moves the file instead of copying it, so the next round writes a new
        // save.json. The suffix is used bare first, then with .1, .2 and so on.
        ASSERT_TRUE(Files::KeepAside(folder / "save.json", ".damaged").Ok());
    }
    EXPECT_FALSE(Files::Exists(folder / "save.json"));
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged"), "first");
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged.1"), "second");
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged.2"), "third");

    WriteBytes(folder / "save.json", "fourth");
    const IoValue<std::filesystem::path> kept = Files::KeepAside(folder / "save.json", ".damaged");
    ASSERT_TRUE(kept.Ok());
    // The returned path is the name actually taken, which a caller cannot work out from the suffix
    // alone.
    EXPECT_EQ(kept.value, folder / "save.json.damaged.3");
}

TEST_F(FilesTest, KeepAsideMovesAFolderWhole) {
    WriteBytes(folder / "save.json" / "inside.txt", "kept");
    const IoValue<std::filesystem::path> kept = Files::KeepAside(folder / "save.json", ".damaged");
    ASSERT_TRUE(kept.Ok()) << kept.result.Message();
    EXPECT_EQ(ReadBytes(kept.value / "inside.txt"), "kept");
    EXPECT_FALSE(Files::Exists(folder / "save.json"));
}

TEST_F(FilesTest, DeleteFileAcceptsAMissingFileAndRefusesAFolder) {
    WriteBytes(folder / "file.txt", "x");
    EXPECT_TRUE(Files::DeleteFile(folder / "file.txt").Ok());
    EXPECT_FALSE(Files::Exists(folder / "file.txt"));
    // The file being gone is the state asked for, so deleting it a second time succeeds.
    EXPECT_TRUE(Files::DeleteFile(folder / "file.txt").Ok());

    // The folder is empty, so a general remove call would have taken it; DeleteFile has to refuse
    // it for being a folder.
    std::filesystem::create_directory(folder / "folder");
    const IoResult onFolder = Files::DeleteFile(folder / "folder");
    EXPECT_FALSE(onFolder.Ok());
    EXPECT_EQ(onFolder.Message(), SystemMessage(EISDIR));
    EXPECT_TRUE(Files::DirectoryExists(folder / "folder"));
}

TEST_F(FilesTest, DirectoriesAreCreatedAndDeletedWithTheirContent) {
    const std::filesystem::path nested = folder / "a" / "b" / "c";
    ASSERT_TRUE(Files::CreateDirectories(nested).Ok());
    // Creating folders that are already there succeeds, so callers need not check first.
    EXPECT_TRUE(Files::CreateDirectories(nested).Ok());
    EXPECT_TRUE(Files::DirectoryExists(nested));
    WriteBytes(nested / "file.txt", "x");
    EXPECT_FALSE(Files::DirectoryExists(nested / "file.txt"));

    ASSERT_TRUE(Files::DeleteDirectory(folder / "a").Ok());
    EXPECT_FALSE(Files::Exists(folder / "a"));
    EXPECT_TRUE(Files::DeleteDirectory(folder / "a").Ok());

    const IoResult blocked = Files::CreateDirectories(folder.UncreatableFolder());
    EXPECT_FALSE(blocked.Ok());
    // ENOTDIR is the system's answer when a part of the path that should be a folder is something
    // else. Unlike a missing permission, it also stops a user who has every right.
    EXPECT_EQ(blocked.Message(), SystemMessage(ENOTDIR));
}

} // namespace
} // namespace Engine::IO
