/*
 * Checks that LocalDB loads, saves and protects the player record kept in GameData.json. Tests
 * write raw bytes into a temporary data folder, run a load or save, and compare the record in
 * memory, the bytes on disk, the names left in the folder and the exact log lines. A record must
 * be loaded before it can be saved, and consumers share that one object. The later tests cover the
 * failure paths: damaged files are moved aside, interrupted multi-file writes are finished from a
 * journal, and a save that cannot be made leaves the old file as it was.
 */
#include "game/Features/DB/Local/LocalDB.h"

#include <cerrno>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/FileGroup.h"
#include "engine/io/Files.h"
#include "engine/io/SimulatedWriteCrash.h"
#include "game/Features/DB/Local/FileManager.h"
#include "game/Features/DB/Local/GameDataJson.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Game::DB {

// Lets GoogleTest print a record as JSON when a comparison fails. It is found by
// argument-dependent lookup, so it has to stay in the namespace of GameData, outside the unnamed
// one below.
void PrintTo(const GameData& data, std::ostream* out) { *out << GameDataJson::Write(data); }

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::LogLine;
using Engine::IO::Testing::Names;
using Engine::IO::Testing::ReadBytes;
using Engine::IO::Testing::TemporaryDataFolder;
using Engine::IO::Testing::WriteBytes;
using Lines = std::vector<LogLine>;
using Strings = std::vector<std::string>;

// Takes the system's own wording for an error code, so the expected lines are not tied to one
// platform's texts.
std::string SystemMessage(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string FailedLine(const std::string& operation, const std::filesystem::path& path, const std::string& message) {
    return "Failed to " + operation + " file at " + path.string() + ". Exception: " + message;
}

// The damage is a clause without a full stop, such as "it is not valid JSON", because the sentence
// continues after it.
std::string KeptAsideLine(const std::filesystem::path& path, const std::string& damage, const std::filesystem::path& kept) {
    return "Game data at " + path.string() + " could not be loaded: " + damage + ". It was kept as " + kept.string() +
           " and play starts with a new player record.";
}

// The same record as kFullText below, one as an object and one as saved text; a change to either
// needs the same change in the other. Triple is stored as the number 2.
const GameData kFullRecord{.CurrentTimeline = 2,
                           .CurrentLevel = 7,
                           .Gems = 15,
                           .GoldCoins = 1234,
                           .SilverCoins = 56,
                           .CoinMultiplierType = CoinMultiplierType::Triple,
                           .TutorialPlayed = true,
                           .EvolveTutorialPlayed = false,
                           .FreeSkip = true};
const std::string kFullText = "{\"CurrentTimeline\":2,\"CurrentLevel\":7,\"Gems\":15,\"GoldCoins\":1234,\"SilverCoins\":56,"
                              "\"CoinMultiplierType\":2,\"TutorialPlayed\":true,\"EvolveTutorialPlayed\":false,"
                              "\"FreeSkip\":true}";

class LocalDBTest : public ::testing::Test {
protected:
    // Derived from the fixture's folder on each call. Tests that make their own folder must build
    // their own path.
    std::filesystem::path SaveFile() const { return folder / "GameData.json"; }

    // Creating this also points the data folder at it: LocalDB is given no path, yet it reads and
    // writes here.
    TemporaryDataFolder folder;
    LogCapture log;
};

// A load ends in one of three ways: quietly, with a warning and a usable record, or with the file
// kept aside and a new player record. Each case names its way by leaving damage and warning empty
// or setting one of them.
TEST_F(LocalDBTest, LoadingReadsTheSavedTextLeniently) {
    struct Case {
        const char* name;
        std::optional<std::string> text; // nullopt: no file at all
        GameData expected;
        std::string damage = {};  // when set, the file is kept aside with this reason
        std::string warning = {}; // a warning the load gives
    };
    // Not the same as GameData{}: a missing or empty file gives a new player, while "{}" is a
    // valid record whose absent keys take the plain member defaults.
    const GameData newPlayer = GameData::NewPlayer();
    // An empty file is a new player, but one with only white space is damaged. A multiplier that
    // is an integer outside the known range merely loads as None with a warning, even at
    // 9999999999, whereas a wrong type or an overflow in another number condemns the whole file.
    // When both occur, only the damage is reported.
    const Case cases[] = {
        {"no file", std::nullopt, newPlayer},
        {"empty file", "", newPlayer},
        {"empty object", "{}", GameData{}},
        {"some keys missing", "{\"Gems\":5,\"CurrentLevel\":3,\"TutorialPlayed\":true}",
         GameData{.CurrentLevel = 3, .Gems = 5, .TutorialPlayed = true}},
        {"full record", kFullText, kFullRecord},
        {"extra keys ignored",
         "{\"Version\":3,\"CurrentTimeline\":2,\"CurrentLevel\":7,\"Gems\":15,\"GoldCoins\":1234,\"Unknown\":{\"a\":[1]},"
         "\"SilverCoins\":56,\"CoinMultiplierType\":2,\"TutorialPlayed\":true,\"EvolveTutorialPlayed\":false,"
         "\"FreeSkip\":true,\"Extra\":\"x\"}",
         kFullRecord},
        {"any key order and white space", "{\n  \"FreeSkip\" : true,\n  \"CoinMultiplierType\" : 1,\n  \"Gems\" : 9\n}\n",
         GameData{.Gems = 9, .CoinMultiplierType = CoinMultiplierType::Double, .FreeSkip = true}},
        {"32-bit limits", "{\"Gems\":-2147483648,\"GoldCoins\":2147483647}",
         GameData{.Gems = std::numeric_limits<std::int32_t>::min(), .GoldCoins = std::numeric_limits<std::int32_t>::max()}},
        {"multiplier above the known ones", "{\"CoinMultiplierType\":3,\"Gems\":4}", GameData{.Gems = 4}, {},
         "Game data: CoinMultiplierType 3 is not a known multiplier; it loads as None."},
        {"negative multiplier", "{\"CoinMultiplierType\":-1}", GameData{}, {},
         "Game data: CoinMultiplierType -1 is not a known multiplier; it loads as None."},
        {"multiplier beyond 32 bits", "{\"CoinMultiplierType\":9999999999}", GameData{}, {},
         "Game data: CoinMultiplierType 9999999999 is not a known multiplier; it loads as None."},
        {"bad JSON", "{\"Gems\":10,", newPlayer, "it is not valid JSON"},
        {"save cut short", kFullText.substr(0, 40), newPlayer, "it is not valid JSON"},
        {"white space only", " \n", newPlayer, "it is not valid JSON"},
        {"not an object", "[10,20]", newPlayer, "it is not a JSON object"},
        {"nested too deep", "{\"Gems\":" + std::string(100000, '[') + std::string(100000, ']') + "}", newPlayer,
         "it nests arrays and objects more than 64 deep"},
        {"text where a number belongs", "{\"Gems\":\"10\"}", newPlayer, "\"Gems\" is not a 32-bit integer"},
        {"fraction", "{\"GoldCoins\":20.5}", newPlayer, "\"GoldCoins\" is not a 32-bit integer"},
        {"beyond 32 bits", "{\"SilverCoins\":2147483648}", newPlayer, "\"SilverCoins\" is not a 32-bit integer"},
        {"null value", "{\"CurrentLevel\":null}", newPlayer, "\"CurrentLevel\" is not a 32-bit integer"},
        {"number where a flag belongs", "{\"FreeSkip\":1}", newPlayer, "\"FreeSkip\" is not true or false"},
        {"multiplier by name", "{\"CoinMultiplierType\":\"Double\"}", newPlayer,
         "\"CoinMultiplierType\" is not an integer"},
        {"damage beside a bad multiplier", "{\"CoinMultiplierType\":5,\"TutorialPlayed\":\"yes\"}", newPlayer,
         "\"TutorialPlayed\" is not true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own folder, so a file kept aside by one case cannot change the name
        // used by the next.
        TemporaryDataFolder local;
        const std::filesystem::path file = local / "GameData.json";
        const std::filesystem::path kept = local / "GameData.json.damaged";
        if (c.text) WriteBytes(file, *c.text);
        LogCapture lines;

        LocalDB db;
        db.LoadGameData();
        // Asserted because the next line dereferences the record.
        ASSERT_NE(db.GameData(), nullptr);
        EXPECT_EQ(*db.GameData(), c.expected);

        // A damaged file is moved, not copied: its bytes are under the kept name and GameData.json
        // is gone until something is saved.
        if (!c.damage.empty()) {
            EXPECT_EQ(lines.Lines(), (Lines{{LogLevel::Error, KeptAsideLine(file, c.damage, kept)}}));
            EXPECT_EQ(ReadBytes(kept), *c.text);
            EXPECT_EQ(Names(local.Path()), Strings{"GameData.json.damaged"});
            continue;
        }
        if (c.warning.empty()) EXPECT_TRUE(lines.Lines().empty());
        else EXPECT_EQ(lines.Lines(), (Lines{{LogLevel::Warning, c.warning}}));
        // Loading never writes the record: a missing file is created empty, any other stays as it was.
        EXPECT_EQ(ReadBytes(file), c.text.value_or(""));
        // The single name also shows that loading left no temporary or journal file behind.
        EXPECT_EQ(Names(local.Path()), Strings{"GameData.json"});
    }
}

// The format is fixed byte for byte, including key order, and all nine keys are written even when
// they hold defaults.
TEST_F(LocalDBTest, SavingWritesTheNineKeysInOrderWithNoWhiteSpace) {
    LocalDB db;
    db.LoadGameData();
    *db.GameData() = kFullRecord;
    db.SaveGameData();
    EXPECT_EQ(ReadBytes(SaveFile()), kFullText);

    // Saving again with different values checks that the old text is replaced as a whole. The
    // multiplier goes back to 0, the number of None.
    db.GameData()->FreeSkip = false;
    db.GameData()->CoinMultiplierType = CoinMultiplierType::None;
    db.SaveGameData();
    EXPECT_EQ(ReadBytes(SaveFile()),
              "{\"CurrentTimeline\":2,\"CurrentLevel\":7,\"Gems\":15,\"GoldCoins\":1234,\"SilverCoins\":56,"
              "\"CoinMultiplierType\":0,\"TutorialPlayed\":true,\"EvolveTutorialPlayed\":false,\"FreeSkip\":false}");
    // No helper file of the write may remain beside the record.
    EXPECT_EQ(Names(folder.Path()), Strings{"GameData.json"});
    EXPECT_TRUE(log.Lines().empty());
}

// Consumers hold a shared pointer to the record, so changes made through it must be what a save
// writes, and a reload must fill that object instead of replacing it.
TEST_F(LocalDBTest, ConsumersShareTheOneRecordAndASavedRecordLoadsBack) {
    LocalDB db;
    db.LoadGameData();
    const std::shared_ptr<GameData> held = db.GameData();
    held->GoldCoins += 100;
    held->CurrentLevel = 4;
    db.SaveGameData();

    // A second load refills the same object, so no consumer is left holding a stale record.
    WriteBytes(SaveFile(), kFullText);
    db.LoadGameData();
    // Compares the pointers, not the contents: the second load has to keep the same object.
    EXPECT_EQ(db.GameData(), held);
    EXPECT_EQ(*held, kFullRecord);

    LocalDB next;
    held->Gems = 1;
    // Gems was changed without a call to SaveGameData, so the 1 read by the next instance shows
    // that Dispose writes the record.
    db.Dispose();
    next.LoadGameData();
    EXPECT_EQ(next.GameData()->Gems, 1);
    EXPECT_TRUE(log.Lines().empty());
}

// The damaged bytes have left GameData.json by the time the save runs, so the new record takes a
// free name and the old text can still be recovered.
TEST_F(LocalDBTest, ADamagedSaveIsNeverOverwrittenBySaving) {
    const std::string damaged = "{\"Gems\":12,\"GoldCoins\":";
    WriteBytes(SaveFile(), damaged);
    LocalDB db;
    db.LoadGameData();
    db.SaveGameData();
    EXPECT_EQ(ReadBytes(SaveFile()), GameDataJson::Write(GameData::NewPlayer()));
    EXPECT_EQ(ReadBytes(folder / "GameData.json.damaged"), damaged);

    // A second damaged save does not push out the first one kept.
    WriteBytes(SaveFile(), "second damage");
    LocalDB again;
    again.LoadGameData();
    EXPECT_EQ(ReadBytes(folder / "GameData.json.damaged"), damaged);
    // The first kept name is taken, so the second file gets the suffix ".1".
    EXPECT_EQ(ReadBytes(folder / "GameData.json.damaged.1"), "second damage");
    // Only the last error is compared, because the log still holds the line from the first damaged
    // file.
    EXPECT_EQ(log.Messages(LogLevel::Error).back(),
              KeptAsideLine(SaveFile(), "it is not valid JSON", folder / "GameData.json.damaged.1"));
}

// Reading fails here instead of parsing, and the result is the same: whatever sits at the path is
// moved aside whole, a folder with its contents included, which frees the name for the next save.
TEST_F(LocalDBTest, AnUnreadableSaveIsKeptAsideAndPlayStartsAsANewPlayer) {
    // A folder where the save should be cannot be read, whoever runs the test.
    WriteBytes(SaveFile() / "inside.txt", "kept");
    LocalDB db;
    db.LoadGameData();
    EXPECT_EQ(*db.GameData(), GameData::NewPlayer());
    // The failed read is reported first with the system's reason, then the move aside with a
    // reason of its own.
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, FailedLine("read", SaveFile(), SystemMessage(EISDIR))},
                                  {LogLevel::Error, KeptAsideLine(SaveFile(), "it could not be read",
                                                                  folder / "GameData.json.damaged")}}));
    EXPECT_EQ(ReadBytes(folder / "GameData.json.damaged" / "inside.txt"), "kept");

    db.SaveGameData();
    EXPECT_EQ(ReadBytes(SaveFile()), GameDataJson::Write(GameData::NewPlayer()));
}

// With no name left to keep the damaged file under, the load still gives a new player record, but
// saving must refuse, since it would destroy the only copy.
TEST_F(LocalDBTest, ADamagedSaveThatCannotBeKeptAsideIsNotSavedOver) {
    const std::filesystem::path file = SaveFile();
    // Occupies the names a damaged file could be moved to and returns the reason that the log line
    // is expected to quote.
    const std::string cannotKeep = TemporaryDataFolder::TakeEveryKeptName(file);
    WriteBytes(file, "{broken");

    LocalDB db;
    db.LoadGameData();
    db.SaveGameData();
    EXPECT_EQ(ReadBytes(file), "{broken");
    EXPECT_EQ(*db.GameData(), GameData::NewPlayer());
    EXPECT_EQ(log.Lines(),
              (Lines{{LogLevel::Error, "Game data at " + file.string() +
                                           " could not be loaded: it is not valid JSON. It could not be kept aside (" +
                                           cannotKeep + "), so play starts with a new player record that is not saved over it."},
                     {LogLevel::Error, "Game data was not saved: " + file.string() +
                                           " holds a damaged record that could not be kept aside."}}));
    // The folder itself takes writes: only the refusal kept the damaged file.
    EXPECT_TRUE(Engine::IO::Files::WriteTextAtomic(file, "{}").Ok());
}

// A purchase changes several files as one group. If the journal has landed, the change counts as
// made, so loading must write its files first and read the record after: 60 coins, not the 100
// still in the old file.
TEST_F(LocalDBTest, APurchaseACrashCutShortIsFinishedBeforeTheRecordIsRead) {
    WriteBytes(SaveFile(), GameDataJson::Write(GameData{.GoldCoins = 100}));
    // What a crash leaves between the journal's landing and the record's replacement.
    const std::string bought = GameDataJson::Write(GameData{.GoldCoins = 60});
    // The journal lists each file by its path relative to the data folder together with its
    // complete new text. Planting it while the old record is in place reproduces the state after a
    // crash.
    ASSERT_TRUE(Engine::IO::Files::WriteTextAtomic(
                    folder / Engine::IO::FileGroup::kJournalName,
                    nlohmann::json{{"files", {{{"path", "GameData.json"}, {"text", bought}},
                                              {{"path", "Bases/base.json"}, {"text", "level 3"}}}}}.dump())
                    .Ok());
    LocalDB db;
    db.LoadGameData();
    EXPECT_EQ(db.GameData()->GoldCoins, 60);
    EXPECT_EQ(ReadBytes(SaveFile()), bought);
    EXPECT_EQ(ReadBytes(folder / "Bases" / "base.json"), "level 3");
    // The journal must be gone once its files are written, or the same change would be applied
    // again over later saves.
    EXPECT_EQ(Names(folder.Path()), (Strings{"Bases", "GameData.json"}));
}

// While a journal is waiting, a save would later be overwritten by the older change it contains.
// Saving is therefore refused until the journal can be finished.
TEST_F(LocalDBTest, NoSaveLandsWhileAnEarlierPurchaseCannotBeFinished) {
    // Creates a folder named base.json, so writing the journal's file at that path has to fail.
    WriteBytes(folder / "Bases" / "base.json" / "inside.txt", "a folder where a file belongs");
    ASSERT_TRUE(Engine::IO::Files::WriteTextAtomic(
                    folder / Engine::IO::FileGroup::kJournalName,
                    nlohmann::json{{"files", {{{"path", "Bases/base.json"}, {"text", "level 3"}}}}}.dump())
                    .Ok());
    LocalDB db;
    db.LoadGameData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no save lands until it can be written"));
    EXPECT_FALSE(db.SaveGameData()) << "it would land under a change that is finished later";
    // The load created the missing file empty, and the refused save added nothing to it.
    EXPECT_EQ(ReadBytes(SaveFile()), "");

    // With the obstacle gone, the next save first finishes the journal and then writes the record,
    // without another load in between.
    std::filesystem::remove_all(folder / "Bases" / "base.json");
    EXPECT_TRUE(db.SaveGameData());
    EXPECT_EQ(ReadBytes(folder / "Bases" / "base.json"), "level 3");
    EXPECT_EQ(ReadBytes(SaveFile()), GameDataJson::Write(GameData::NewPlayer()));
}

// The new text goes to another name and replaces the record by a rename, so a crash before the
// rename can lose the new values but never the saved ones.
TEST_F(LocalDBTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousSaveWhole) {
    LocalDB db;
    db.LoadGameData();
    db.GameData()->GoldCoins = 50;
    db.SaveGameData();
    const std::string previous = ReadBytes(SaveFile());

    db.GameData()->GoldCoins = 99;
    {
        // The crash lasts only for this scope, so the load further down runs under normal
        // conditions.
        Engine::IO::SimulatedWriteCrash crash;
        db.SaveGameData();
    }
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, FailedLine("write", SaveFile(), Engine::IO::SimulatedWriteCrash::kMessage)}}));
    EXPECT_EQ(ReadBytes(SaveFile()), previous);
    // The failed save does not roll the record back: memory keeps 99 while the disk stays at 50.
    EXPECT_EQ(db.GameData()->GoldCoins, 99);

    // A second instance stands for the game after a restart, with nothing but the file to go by.
    LocalDB restarted;
    restarted.LoadGameData();
    EXPECT_EQ(restarted.GameData()->GoldCoins, 50);
}

// Uses a folder path that cannot be created. Both load and save report the failed creation and
// then their own failed step, and the player's values stay in memory for a later attempt.
TEST_F(LocalDBTest, AnUnusableFolderIsReportedAndTheRecordInMemoryIsKept) {
    const std::filesystem::path blocked = folder.UncreatableFolder();
    const std::filesystem::path file = blocked / "GameData.json";
    const std::string notADirectory = SystemMessage(ENOTDIR);
    // Overrides the path that the fixture's folder had set, so LocalDB now works below the blocked
    // one.
    Engine::IO::DataFolder::SetPath(blocked);

    LocalDB db;
    db.LoadGameData();
    EXPECT_EQ(*db.GameData(), GameData::NewPlayer());
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, FailedLine("create", file, notADirectory)},
                                  {LogLevel::Error, FailedLine("read", file, notADirectory)}}));

    log.Clear();
    db.GameData()->GoldCoins = 777;
    // Copied by value, since comparing the shared record with itself would prove nothing.
    const GameData before = *db.GameData();
    db.SaveGameData();
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, FailedLine("create", file, notADirectory)},
                                  {LogLevel::Error, FailedLine("write", file, notADirectory)}}));
    EXPECT_EQ(*db.GameData(), before);

    // Once the folder is usable the same record goes to disk whole.
    Engine::IO::DataFolder::SetPath(folder / "usable");
    // The failures above leave no lasting block: the same instance saves as soon as the path
    // works, and the missing folder is created on the way.
    db.SaveGameData();
    EXPECT_EQ(ReadBytes(folder / "usable" / "GameData.json"), GameDataJson::Write(before));
}

// Without a loaded record there is nothing to write, so the save logs an error and does not even
// create the file.
TEST_F(LocalDBTest, SavingBeforeLoadingWritesNothing) {
    LocalDB db;
    db.SaveGameData();
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, "Game data was not saved: no record has been loaded."}}));
    EXPECT_TRUE(Names(folder.Path()).empty());
}

// Clear works on the file alone, and a file that does not exist counts as cleared. An instance
// that still holds a record brings the file back with its next save, as the 42 gems show.
TEST_F(LocalDBTest, ClearDeletesTheFileButNotTheRecordInMemory) {
    EXPECT_TRUE(LocalDB::Clear().Ok());

    LocalDB db;
    db.LoadGameData();
    db.GameData()->Gems = 42;
    db.SaveGameData();
    EXPECT_TRUE(LocalDB::Clear().Ok());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(db.GameData()->Gems, 42);

    db.SaveGameData();
    EXPECT_NE(ReadBytes(SaveFile()).find("\"Gems\":42"), std::string::npos);
}

// The cases range from no progress folder to all four, because an absent one is not an error. The
// game record, the unrelated folder and Traps.json must survive: names have to match in full, so a
// shared beginning is not enough.
TEST_F(LocalDBTest, RemoveDirectoriesDeletesOnlyTheProgressFolders) {
    const Strings progress = {"Bases", "Energies", "Heroes", "Traps"};
    const std::vector<Strings> present = {{}, {"Traps"}, {"Heroes", "Bases"}, progress};
    for (const Strings& names : present) {
        SCOPED_TRACE(testing::PrintToString(names));
        TemporaryDataFolder local;
        // The file lies one level further down, so the deletion has to be recursive.
        for (const std::string& name : names) WriteBytes(local / name / "deep" / "progress.json", "{}");
        WriteBytes(local / "GameData.json", kFullText);
        WriteBytes(local / "Other" / "file.json", "{}");
        WriteBytes(local / "Traps.json", "{}");

        EXPECT_TRUE(LocalDB::RemoveDirectories().Ok());
        EXPECT_EQ(Names(local.Path()), (Strings{"GameData.json", "Other", "Traps.json"}));
        EXPECT_EQ(ReadBytes(local / "GameData.json"), kFullText);
    }
}

// The result tells whether the file was read, not whether anyone took the text, so a null callback
// is allowed and still gives true. Names are resolved against the current data folder.
TEST_F(LocalDBTest, LoadFromFileHandsTheTextToItsCallbackOrToNoOne) {
    WriteBytes(folder / "notes.txt", "some text");
    std::string received = "untouched";
    EXPECT_TRUE(FileManager::LoadFromFile("notes.txt", [&received](const std::string& text) { received = text; }));
    EXPECT_EQ(received, "some text");
    EXPECT_TRUE(FileManager::LoadFromFile("notes.txt", nullptr));
    EXPECT_EQ(FileManager::GetFullPath("notes.txt"), (folder / "notes.txt").string());
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace Game::DB
