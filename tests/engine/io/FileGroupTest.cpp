// Several files replaced as one change: a crash at any step leaves them all old or all new once
// the journal is finished, and a journal that is not one is kept aside.
#include "engine/io/FileGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SimulatedWriteCrash.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Engine::IO {
namespace {

using Testing::Names;
using Testing::ReadBytes;
using Testing::TemporaryDataFolder;
using Testing::WriteBytes;
using Texts = std::map<std::string, std::string>; // file → bytes; "" when missing

// The second file lies in a folder that does not exist yet, so one change covers both replacing a
// file and creating one.
const std::vector<FileGroup::File> kChange = {{"GameData.json", "gold 60"}, {"Bases/base.json", "level 3"}};
const Texts kBefore = {{"GameData.json", "gold 100"}, {"Bases/base.json", ""}};
const Texts kAfter = {{"GameData.json", "gold 60"}, {"Bases/base.json", "level 3"}};

// Takes its names from kBefore, so the result compares directly with kBefore or kAfter. A file
// under another name goes unseen here, which is why leftovers are looked for separately.
Texts Read(const TemporaryDataFolder& folder) {
    Texts texts;
    for (const auto& [name, text] : kBefore) texts[name] = ReadBytes(folder / name);
    return texts;
}

TEST(FileGroup, AWriteReplacesEveryFileMakesTheirFoldersAndLeavesNoJournal) {
    TemporaryDataFolder folder;
    WriteBytes(folder / "GameData.json", "gold 100");
    ASSERT_TRUE(FileGroup::Write(folder.Path(), kChange).Ok());
    EXPECT_EQ(Read(folder), kAfter);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"Bases", "GameData.json"}));
}

TEST(FileGroup, ACrashAtAnyStepLeavesEveryFileBeforeOrAfterOnceFinished) {
    int steps = 0;
    // The loop has no upper bound: it ends with the first run in which the write finishes before
    // the simulated crash is reached. With four steps to a write, the runs for 0 to 3 crash and
    // the run for 4 does not, which leaves steps at 4.
    for (;; ++steps) {
        SCOPED_TRACE("the crash after " + std::to_string(steps) + " steps");
        TemporaryDataFolder folder;
        WriteBytes(folder / "GameData.json", "gold 100");
        bool reached = false;
        {
            // The crash lives in a block of its own so that it is over before Finish plays the
            // next start. Whether it was reached must be read while the object still exists, hence
            // the variable outside.
            SimulatedWriteCrash crash(steps);
            LogCapture log;
            const IoResult written = FileGroup::Write(folder.Path(), kChange);
            reached = crash.Reached();
            // Until the journal lands nothing has changed, and the write says so.
            EXPECT_EQ(written.Ok(), steps > 0);
        }
        LogCapture log;
        ASSERT_TRUE(FileGroup::Finish(folder.Path()).Ok()); // the next start
        // With 0 steps no journal landed, so Finish has nothing to do and still succeeds. From 1
        // step on the journal holds the new texts, and Finish can write whichever files are still
        // missing.
        EXPECT_EQ(Read(folder), steps == 0 ? kBefore : kAfter);
        EXPECT_FALSE(std::filesystem::exists(folder / FileGroup::kJournalName));
        // The break comes after the checks, so the run without a crash is checked as well.
        if (!reached) break;
    }
    // The journal, each file, the journal's deletion: every one of them was a crash point.
    EXPECT_EQ(steps, 4);
}

TEST(FileGroup, AJournalThatIsNotOneIsKeptAsideAndTouchesNothing) {
    const std::string outside = R"({"files":[{"path":"../escaped.json","text":"x"}]})";
    // In order: JSON cut off in the middle, an array where an object belongs, a path that climbs
    // out of the folder, an absolute path, and nesting deep enough to exhaust the stack of a
    // recursive parser.
    for (const std::string& journal : {std::string("{\"files\":[{\"path\":"), std::string("[1]"), outside,
                                       std::string(R"({"files":[{"path":"/etc/escaped.json","text":"x"}]})"),
                                       std::string(100000, '[')}) {
        SCOPED_TRACE(journal.substr(0, 40));
        TemporaryDataFolder parent;
        // The data folder sits one level down, so "../escaped.json" would land in the parent,
        // where the test can look for it.
        const std::filesystem::path folder = parent / "data";
        WriteBytes(folder / "GameData.json", "gold 100");
        WriteBytes(folder / FileGroup::kJournalName, journal);
        LogCapture log;
        // A bad journal does not make Finish fail: once it is moved aside, it no longer stands in
        // the way of a start.
        ASSERT_TRUE(FileGroup::Finish(folder).Ok());
        EXPECT_EQ(ReadBytes(folder / "GameData.json"), "gold 100");
        EXPECT_EQ(ReadBytes(folder / (std::string(FileGroup::kJournalName) + ".damaged")), journal);
        EXPECT_FALSE(std::filesystem::exists(parent / "escaped.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a journal of saves; it was kept as "));
    }
    TemporaryDataFolder folder;
    // Write refuses the same kind of path before it puts anything on disk, so not even a journal
    // is left.
    EXPECT_FALSE(FileGroup::Write(folder.Path(), {{"../escaped.json", "x"}}).Ok());
    EXPECT_TRUE(Names(folder.Path()).empty());
}

TEST(FileGroup, AJournalThatCannotBeFinishedStaysAndStopsTheNextGroup) {
    TemporaryDataFolder folder;
    // A folder that is not empty cannot be replaced by a file, so base.json fails after
    // GameData.json, first in the group, has gone through.
    WriteBytes(folder / "Bases" / "base.json" / "inside.txt", "a folder where a file belongs");
    {
        LogCapture log;
        ASSERT_TRUE(FileGroup::Write(folder.Path(), kChange).Ok()) << "the change stands once its journal landed";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "written by the next save or start"));
    }
    EXPECT_EQ(ReadBytes(folder / "GameData.json"), "gold 60");
    EXPECT_TRUE(std::filesystem::exists(folder / FileGroup::kJournalName));
    const IoResult unfinished = FileGroup::Finish(folder.Path());
    EXPECT_FALSE(unfinished.Ok());
    EXPECT_NE(unfinished.Message().find("cannot be written"), std::string::npos) << unfinished.Message();
    // The pending group has to be finished before a new one may begin. Otherwise a later Finish
    // could put the older "gold 60" back over "gold 10".
    EXPECT_FALSE(FileGroup::Write(folder.Path(), {{"GameData.json", "gold 10"}}).Ok());
    EXPECT_EQ(ReadBytes(folder / "GameData.json"), "gold 60") << "nothing lands under an unfinished group";

    // Clearing the obstacle is enough, because the journal still holds "level 3".
    std::filesystem::remove_all(folder / "Bases" / "base.json");
    LogCapture log;
    ASSERT_TRUE(FileGroup::Finish(folder.Path()).Ok());
    EXPECT_EQ(Read(folder), kAfter);
}

} // namespace
} // namespace Engine::IO
