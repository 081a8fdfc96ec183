/*
 * Checks a small store of named integers kept in one JSON file, mostly by writing with one store
 * and reading with a second one opened on the same path. Opening reads the file, each set saves
 * it, and a file that cannot be understood is moved aside before the store starts empty. When
 * moving aside or saving fails, the values live in memory for the run and a warning says so. The
 * tests compare whole log lines, so the wording of the messages is part of what they hold.
 */
#include "engine/io/PreferenceStore.h"

#include <cerrno>
#include <climits>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Engine::IO {
namespace {

using Testing::Names;
using Testing::ReadBytes;
using Testing::TemporaryDataFolder;
using Testing::WriteBytes;
using Strings = std::vector<std::string>;

// The log capture covers the whole test, so a test can also demand that nothing was logged.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "preferences.json"; }

    TemporaryDataFolder folder;
    LogCapture log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveANewStoreOnTheSameFile) {
    {
        // No path is passed, yet the store must open in the fixture's folder: while it exists, the
        // temporary folder has to be the data folder of the game.
        PreferenceStore store = PreferenceStore::OpenInDataFolder();
        EXPECT_EQ(store.File(), File());
        store.SetInt("AudioState", 1);
        store.SetInt("VibrationState", 0);
        store.SetInt("ReviewPrompt", 3);
        store.SetInt("Lowest", INT_MIN);
        store.SetInt("Highest", INT_MAX);
        // Setting a key again replaces its value, so 4 and not 3 is expected after reopening.
        store.SetInt("ReviewPrompt", 4);
        store.DeleteKey("VibrationState");
    }
    const PreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetInt("AudioState"), 1);
    EXPECT_EQ(reopened.GetInt("ReviewPrompt"), 4);
    EXPECT_EQ(reopened.GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("Highest"), INT_MAX);
    EXPECT_FALSE(reopened.HasKey("VibrationState"));
    // The deleted value was 0, so getting the fallback 7 back shows that the key is gone and not
    // merely zero.
    EXPECT_EQ(reopened.GetInt("VibrationState", 7), 7);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Names(folder.Path()), Strings{"preferences.json"});
}

TEST_F(PreferenceStoreTest, AMissingOrEmptyFileIsAnEmptyStoreAndNothingIsWrittenUntilASet) {
    const PreferenceStore missing(File());
    EXPECT_FALSE(missing.HasKey("AudioState"));
    EXPECT_EQ(missing.GetInt("AudioState", 1), 1);
    // Opening a store must not create its file.
    EXPECT_FALSE(Files::Exists(File()));

    // A file of no bytes is not valid JSON either, but it is treated like a missing one: no
    // warning and nothing kept aside.
    WriteBytes(File(), "");
    const PreferenceStore empty(File());
    EXPECT_FALSE(empty.HasKey("AudioState"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceStoreTest, TheDataFolderIsCreatedOnTheFirstSet) {
    // Neither "not" nor "yet" exists, so the save has to create the parent folders itself before
    // it can write.
    PreferenceStore store(folder / "not" / "yet" / "preferences.json");
    store.SetInt("AudioState", 0);
    EXPECT_EQ(PreferenceStore(folder / "not" / "yet" / "preferences.json").GetInt("AudioState", 1), 0);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string damage;
    };
    // One bad value condemns the whole file: in the fraction case AudioState is a good 1, yet the
    // store starts without it. 4294967296 is 2 to the 32nd and would become 0 if it were cut to 32
    // bits, so it must be refused, not converted.
    const Case cases[] = {
        {"not JSON", "{\"AudioState\":1", "it is not valid JSON"},
        {"not an object", "[1,2,3]", "it is not a JSON object"},
        {"nested too deep", std::string(100000, '{') + std::string(100000, '}'), "it nests arrays and objects more than 64 deep"},
        {"a string value", "{\"AudioState\":\"on\"}", "\"AudioState\" is not a 32-bit integer"},
        {"a fraction", "{\"AudioState\":1,\"ReviewPrompt\":0.5}", "\"ReviewPrompt\" is not a 32-bit integer"},
        {"too large", "{\"ReviewPrompt\":4294967296}", "\"ReviewPrompt\" is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDataFolder local;
        const std::filesystem::path file = local / "preferences.json";
        const std::filesystem::path kept = local / "preferences.json.damaged";
        WriteBytes(file, c.bytes);
        // A capture of its own gives each case a log without the warnings of the cases before it.
        LogCapture lines;

        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("AudioState"));
        EXPECT_EQ(lines.Lines(), (std::vector<LogLine>{{LogLevel::Warning,
                                                        "Preferences at " + file.string() + " could not be loaded: " +
                                                            c.damage + ". It was kept as " + kept.string() +
                                                            " and the preferences start empty."}}));
        EXPECT_EQ(ReadBytes(kept), c.bytes);

        store.SetInt("AudioState", 0);
        EXPECT_EQ(ReadBytes(kept), c.bytes);
        // The first store is still alive when the second one reads the file, so the value must
        // have been saved by SetInt and not when the store is destroyed.
        EXPECT_EQ(PreferenceStore(file).GetInt("AudioState", 1), 0);
    }
}

TEST_F(PreferenceStoreTest, EachDamagedFileGetsItsOwnKeptName) {
    WriteBytes(File(), "first damage");
    // Opening alone moves the damaged file aside, so the temporary needs no further call. The
    // braces matter: with round brackets the statement would declare a function named File instead
    // of making a store.
    PreferenceStore{File()};
    WriteBytes(File(), "second damage");
    PreferenceStore{File()};
    EXPECT_EQ(ReadBytes(folder / "preferences.json.damaged"), "first damage");
    EXPECT_EQ(ReadBytes(folder / "preferences.json.damaged.1"), "second damage");
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(PreferenceStoreTest, ADamagedFileThatCannotBeKeptAsideIsNotSavedOver) {
    const std::filesystem::path file = folder / "preferences.json";
    // With each possible kept name taken, KeepAside must fail; the returned text is the reason
    // that the warning has to quote.
    const std::string cannotKeep = TemporaryDataFolder::TakeEveryKeptName(file);
    WriteBytes(file, "{\"AudioState\":");
    PreferenceStore store(file);
    store.SetInt("AudioState", 1);
    // The set still works in memory, while the file keeps its damaged bytes because saving over
    // them would destroy the only copy.
    EXPECT_EQ(store.GetInt("AudioState"), 1);
    EXPECT_EQ(ReadBytes(file), "{\"AudioState\":");
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Warning,
                                                  "Preferences at " + file.string() +
                                                      " could not be loaded: it is not valid JSON. It could not be kept aside (" +
                                                      cannotKeep + "), so the preferences start empty and are not saved this run."}}));
    // The folder itself takes writes: only the refusal kept the damaged file.
    EXPECT_TRUE(Files::WriteTextAtomic(file, "{}").Ok());
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedAndTheValueLastsForTheRun) {
    // Opening here logs nothing, as with a missing file. The single warning comes from SetInt,
    // when the folder cannot be created.
    const std::filesystem::path file = folder.UncreatableFolder() / "preferences.json";
    PreferenceStore store(file);
    store.SetInt("AudioState", 0);
    EXPECT_EQ(store.GetInt("AudioState", 1), 0);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "Preferences could not be saved to " + file.string() +
                                                                         ": " + std::error_code(ENOTDIR, std::generic_category()).message() +
                                                                         ". The change lasts for this run only."}}));
}

} // namespace
} // namespace Engine::IO
