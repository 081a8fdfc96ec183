// Progress files of the upgradable data assets: defaults, exact text, damaged files, evolving.
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/GameTypes.h"
#include "tests/support/GuidText.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>

namespace {

using Engine::LogLevel;
using Engine::IO::Testing::ReadBytes;
using Engine::IO::Testing::WriteBytes;
using Game::Features::BaseSystem::Src::BaseData;
using Game::Features::EnergySystem::EnergyData;
using Game::Features::TrapSystem::Src::TrapDataScriptableObject;
using Lines = std::vector<Engine::LogLine>;

using TestSupport::GuidText;

// The tests compare whole log lines for equality, so this must match the loader's message
// character for character, punctuation included.
std::string Warning(int guid) {
    return "Save file not found for " + GuidText(guid) + ". Creating a new one with default values.";
}

/// One asset kind, authored with a saved index of 2 so that "unchanged" and "back to 0" differ.
struct KindCase {
    // Label for SCOPED_TRACE, so a failed check inside a loop tells which kind it belongs to.
    std::string name;
    std::string type;
    // A complete JSON object, pasted unescaped into the asset text that Add builds.
    std::string fields;
    std::string folder;
    // The index expected after a first load. As every kind authors 2, a 2 here means the authored
    // value is kept and a 0 means it is reset.
    std::int32_t defaultIndex;
    // Empty for the other kinds. FileText then leaves the key out, and UnlockedOf returns the same
    // empty value for them.
    std::optional<bool> defaultUnlocked; // traps only
};

// The order matters. Tests number the assets from 1 while walking this list, so the two trap kinds
// get GUIDs 4 and 5, which SavedProgressLoadsBackFromItsExactText expects as file names. A kind
// put in before them shifts those numbers.
const std::vector<KindCase> kKinds = {
    {"Hero", "HeroData", R"({"PersistentIndexInProperties": 2})", "Heroes", 2, std::nullopt},
    {"Energy", "EnergyData", R"({"PersistentIndexInProperties": 2})", "Energies", 0, std::nullopt},
    {"Base", "BaseData", R"({"PersistentIndexInProperties": 2})", "Bases", 0, std::nullopt},
    {"TrapUnlockedByDefault", "TrapDataScriptableObject", R"({"PersistentIndexInProperties": 2, "IsUnlockedByDefault": true})",
     "Traps", 2, true},
    // An authored Unlocked does not survive a first load: the default decides.
    {"TrapLocked", "TrapDataScriptableObject", R"({"PersistentIndexInProperties": 2, "Unlocked": true})", "Traps", 2, false},
};

/// The exact text of a progress file.
std::string FileText(int guid, std::int32_t index, std::optional<bool> unlocked) {
    // Files are compared byte for byte, so key order and the lack of spaces are part of the format
    // checked. Index 7 with an unlocked flag of true ends in
    // "PersistentIndexInProperties":7,"Unlocked":true}, while an empty flag closes the object
    // right after the number.
    std::string text = R"({"Guid":")" + GuidText(guid) + R"(","PersistentIndexInProperties":)" + std::to_string(index);
    if (unlocked) text += std::string(R"(,"Unlocked":)") + (*unlocked ? "true" : "false");
    return text + "}";
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder, log and
// database and can number its GUIDs from 1 again.
class ProgressFiles : public ::testing::Test {
protected:
    // Runs once for each test, so registering the same types repeatedly in one process has to
    // work. It must come before the first Add, because resolving an asset looks up its type name.
    ProgressFiles() { Game::RegisterGameTypes(); }

    // Both the path and the GUID derive from the number, so a test has to use each number once;
    // the loops increment it for that reason. Number 3 gives asset3.json, a path that also turns
    // up in the warning about levels outside their table.
    GuidScriptableObject& Add(int guid, const std::string& type, const std::string& fields) {
        const std::string path = "asset" + std::to_string(guid) + ".json";
        database.AddText(path, R"({"guid": ")" + GuidText(guid) + R"(", "type": ")" + type + R"(", "fields": )" + fields + "}");
        const auto errors = database.Resolve();
        // The streamed part is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front().Line();
        auto* asset = database.Find<GuidScriptableObject>(path);
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reference. The exception ends the test instead, and GoogleTest reports it as a failure.
        if (!asset) throw std::runtime_error("the asset was refused");
        return *asset;
    }
    GuidScriptableObject& Add(int guid, const KindCase& kind) { return Add(guid, kind.type, kind.fields); }

    // LoadData and SaveData take no path, so this has to reproduce the layout they use: the kind's
    // folder, then the asset's GUID as the file name.
    std::filesystem::path File(const std::string& folder, int guid) const { return data / folder / (GuidText(guid) + ".json"); }

    // The cast gives null for anything but a trap. The empty result then equals the empty
    // defaultUnlocked of those kinds, which lets one comparison serve all kinds without a branch.
    static std::optional<bool> UnlockedOf(const GuidScriptableObject& asset) {
        if (const auto* trap = dynamic_cast<const TrapDataScriptableObject*>(&asset)) return trap->Unlocked;
        return std::nullopt;
    }

    // Declared first, so it is made before the log and the database and destroyed after them. The
    // checks look beneath it for what LoadData and SaveData wrote.
    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture log;
    Engine::Serialization::AssetDatabase database{Engine::Serialization::TypeRegistry::Global()};
};

// No file exists at the first LoadData, which has to warn, settle the defaults and write them by
// itself, as SaveData is not called here. The second LoadData finds that file and must stay
// silent.
TEST_F(ProgressFiles, FirstLoadWarnsAppliesTheKindsDefaultsAndWritesThem) {
    int guid = 1;
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Cleared before Add rather than after it, so the exact comparison below also proves that
        // adding the asset logs nothing.
        log.Clear();
        GuidScriptableObject& asset = Add(guid, kind);
        asset.LoadData();
        EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Warning, Warning(guid)}}));
        EXPECT_EQ(asset.PersistentIndexInProperties, kind.defaultIndex);
        // TrapLocked is the telling case: it authors Unlocked as true but not IsUnlockedByDefault,
        // and must come out false.
        EXPECT_EQ(UnlockedOf(asset), kind.defaultUnlocked);
        EXPECT_EQ(ReadBytes(File(kind.folder, guid)), FileText(guid, kind.defaultIndex, kind.defaultUnlocked));

        log.Clear();
        asset.LoadData(); // the file exists from now on
        EXPECT_TRUE(log.Lines().empty());
        ++guid;
    }
    // Five kinds make four folders because both trap kinds share Traps. The exact list also shows
    // that nothing else was written at the top level.
    EXPECT_EQ(Engine::IO::Testing::Names(data.Path()), (std::vector<std::string>{"Bases", "Energies", "Heroes", "Traps"}));
}

// These kinds author no level table, so the saved 7 is expected back unchanged. With a table it
// would be pulled to the nearest level, as a later test shows.
TEST_F(ProgressFiles, SavedProgressLoadsBackFromItsExactText) {
    int guid = 1;
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        GuidScriptableObject& asset = Add(guid, kind);
        asset.PersistentIndexInProperties = 7;
        // Saving the opposite of the default keeps the two apart: trap 4 saves false and trap 5
        // saves true. Dereferencing the optional is valid because every trap kind in the list has
        // a value.
        if (auto* trap = dynamic_cast<TrapDataScriptableObject*>(&asset)) trap->Unlocked = !*kind.defaultUnlocked;
        const std::optional<bool> unlocked = UnlockedOf(asset);
        asset.SaveData();
        EXPECT_EQ(ReadBytes(File(kind.folder, guid)), FileText(guid, 7, unlocked));

        // Memory is set to other values than those saved, so the 7 and the flag can come back from
        // nowhere but the file.
        asset.PersistentIndexInProperties = 0;
        if (auto* trap = dynamic_cast<TrapDataScriptableObject*>(&asset)) trap->Unlocked = *kind.defaultUnlocked;
        asset.LoadData();
        EXPECT_EQ(asset.PersistentIndexInProperties, 7);
        EXPECT_EQ(UnlockedOf(asset), unlocked);
        ++guid;
    }
    // The log is not cleared in the loop, so this covers all kinds. SaveData made each file before
    // the first LoadData, hence no warning about a missing one.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Engine::IO::Testing::Names(data / "Traps"), (std::vector<std::string>{GuidText(4) + ".json", GuidText(5) + ".json"}))
        << "no temporary file is left beside the saves";
}

TEST_F(ProgressFiles, OnlyTheFileNameIdentifiesTheAsset) {
    auto& trap = dynamic_cast<TrapDataScriptableObject&>(Add(1, "TrapDataScriptableObject", "{}"));
    // Another asset's GUID, unknown keys and missing ones: the index and flag present are taken.
    WriteBytes(File("Traps", 1), R"({"Guid":")" + GuidText(9) + R"(","Extra":[1],"PersistentIndexInProperties":4,"Unlocked":true})");
    trap.LoadData();
    EXPECT_EQ(trap.PersistentIndexInProperties, 4);
    EXPECT_TRUE(trap.Unlocked);

    // The previous load left Unlocked true, so this file without the key shows that loading resets
    // the flag instead of leaving the old value in place.
    WriteBytes(File("Traps", 1), R"({"Guid":"not a guid","PersistentIndexInProperties":3})");
    trap.LoadData();
    EXPECT_EQ(trap.PersistentIndexInProperties, 3);
    EXPECT_FALSE(trap.Unlocked) << "a missing key reads as false";
    EXPECT_TRUE(log.Lines().empty());
    // Neither the foreign GUID nor the malformed one read above may change the asset's own
    // identity.
    EXPECT_EQ(trap.Guid().ToString(), GuidText(1));
}

struct DamageCase {
    std::string name;
    // Written as is to the progress file, and compared again with the file kept aside.
    std::string text;
    // The part of the error between "could not be loaded: " and the sentence on where the file was
    // kept.
    std::string reason;
};

// A damaged file is moved to a name ending in .damaged, which leaves the load without a file. It
// then goes on as a first load, so the error is followed by the usual warning and a new file with
// defaults.
TEST_F(ProgressFiles, ADamagedFileIsKeptAsideAndReplacedByDefaults) {
    const std::vector<DamageCase> cases = {
        {"Empty", "", "it is empty"},
        {"NotAnObject", "[1,2]", "it is not a JSON object"},
        {"IndexNotANumber", R"({"PersistentIndexInProperties":"3"})",
         R"(/PersistentIndexInProperties: expected a whole number, got "3")"},
        {"IndexWithAFraction", R"({"PersistentIndexInProperties":1.5})",
         "/PersistentIndexInProperties: expected a whole number, got 1.5"},
        {"UnlockedNotABool", R"({"PersistentIndexInProperties":1,"Unlocked":1})", "/Unlocked: expected true or false, got 1"},
        // Refused before it is parsed: walking it would overflow the stack.
        {"NestedTooDeep", std::string(100000, '[') + std::string(100000, ']'),
         "it nests arrays and objects more than 64 deep"},
    };
    int guid = 1;
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        log.Clear();
        // The defaults of 2 and unlocked differ from what the damaged texts contain.
        // UnlockedNotABool holds a readable index of 1, yet 2 is expected, so a file with one bad
        // key must not be applied in part.
        auto& trap = dynamic_cast<TrapDataScriptableObject&>(
            Add(guid, "TrapDataScriptableObject", R"({"PersistentIndexInProperties": 2, "IsUnlockedByDefault": true})"));
        const auto file = File("Traps", guid);
        WriteBytes(file, damage.text);

        trap.LoadData();
        const std::string kept = file.string() + ".damaged";
        // Comparing the full list fixes the order as well: first the error about the old file,
        // then the warning about the new one.
        EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, "Progress file " + file.string() + " could not be loaded: " +
                                                            damage.reason + ". It was kept as " + kept +
                                                            " and default progress is used."},
                                      {LogLevel::Warning, Warning(guid)}}));
        EXPECT_EQ(ReadBytes(kept), damage.text);
        EXPECT_EQ(ReadBytes(file), FileText(guid, 2, true));
        EXPECT_EQ(trap.PersistentIndexInProperties, 2);
        EXPECT_TRUE(trap.Unlocked);
        ++guid;
    }

    // Text that does not parse names the file, and a second damaged file does not replace the first one kept.
    log.Clear();
    // Number 7 follows the six cases above. Energy drops its index on a first load, so the 5 set
    // in memory must end as 0.
    GuidScriptableObject& energy = Add(guid, "EnergyData", "{}");
    energy.PersistentIndexInProperties = 5;
    WriteBytes(File("Energies", guid), "{broken");
    WriteBytes(File("Energies", guid).string() + ".damaged", "older");
    energy.LoadData();
    EXPECT_EQ(energy.PersistentIndexInProperties, 0);
    ASSERT_EQ(log.Lines().size(), 2u);
    // Nothing is checked after "invalid JSON: ", which leaves the parser free to word its own
    // message.
    EXPECT_TRUE(log.Contains(LogLevel::Error, File("Energies", guid).string() + " could not be loaded: invalid JSON: "));
    // The space after the 1 ends the name there, so a longer suffix such as .damaged.10 would not
    // match.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "It was kept as " + File("Energies", guid).string() + ".damaged.1 "));
    EXPECT_EQ(ReadBytes(File("Energies", guid).string() + ".damaged"), "older");
}

// Each kind has levels 0 to 2, and a saved level outside them moves to the nearest end: 3 becomes
// 2, the smallest integer becomes 0. Level 1 exists and loads without a message.
TEST_F(ProgressFiles, ASavedLevelOutsideItsTableIsPlayedAsTheNearestOneThere) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // The trap's levels live in its prefab, so the template must be in the database before a trap
    // that refers to it is resolved. GUID 90 stays clear of the 16 numbers the loops use.
    database.AddText("trap.json", R"({"guid": ")" + GuidText(90) + R"(", "type": "Template", "name": "T",
        "components": [{"type": "TrapBehaviour", "fields": {"LevelUpEventDictionary": {"0": [], "1": [], "2": []}}}]})");
    const std::string levels = R"({"0": {}, "1": {}, "2": {}})";
    struct Kind {
        const char* type;
        std::string fields;
        std::string folder;
        // How the warning names the table after the asset's path. For a trap it has to point to
        // the prefab, since the asset itself holds no levels.
        std::string table;
    };
    const Kind kinds[] = {
        {"BaseData", R"({"BaseStatsMap": )" + levels + "}", "Bases", "BaseStatsMap"},
        {"EnergyData", R"({"EnergyStatsMap": )" + levels + "}", "Energies", "EnergyStatsMap"},
        {"HeroData", R"({"HeroStatsMap": {"0": {"AttackCooldown": 1}, "1": {"AttackCooldown": 1}, "2": {"AttackCooldown": 1}}})",
         "Heroes", "HeroStatsMap"},
        {"TrapDataScriptableObject", R"({"Prefab": "trap.json"})", "Traps", "Prefab's LevelUpEventDictionary"},
    };
    struct Saved {
        std::int32_t level;
        std::int32_t played;
    };
    int guid = 1;
    for (const Kind& kind : kinds) {
        // The two extremes guard the search for the nearest level against overflow: 2 minus the
        // smallest 32-bit integer does not fit in 32 bits, so distances taken in that type would
        // go wrong.
        for (const Saved saved : {Saved{kMax, 2}, Saved{kMin, 0}, Saved{3, 2}, Saved{1, 1}}) {
            SCOPED_TRACE(std::string(kind.type) + " saved at " + std::to_string(saved.level));
            GuidScriptableObject& asset = Add(guid, kind.type, kind.fields);
            // The unlocked flag is left out for traps too. They accept a file without it, and the
            // same text serves every kind.
            const std::string text = FileText(guid, saved.level, std::nullopt);
            WriteBytes(File(kind.folder, guid), text);
            log.Clear();
            asset.LoadData();
            EXPECT_EQ(asset.PersistentIndexInProperties, saved.played);
            if (saved.level == saved.played) {
                EXPECT_TRUE(log.Lines().empty());
            } else {
                EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Warning, "Progress of " + GuidText(guid) + ": the saved level " +
                                                                      std::to_string(saved.level) + " is not in asset" +
                                                                      std::to_string(guid) + ".json's " + kind.table +
                                                                      "; it is played as level " +
                                                                      std::to_string(saved.played) + ", the nearest there."}}));
            }
            // The file still holds the number outside the table. The nearest level exists in
            // memory until something calls SaveData.
            EXPECT_EQ(ReadBytes(File(kind.folder, guid)), text) << "loading rewrites nothing";
            ++guid;
        }
    }
}

TEST_F(ProgressFiles, AnUnreadableFileIsKeptAsideLikeADamagedOne) {
    GuidScriptableObject& base = Add(1, "BaseData", "{}");
    // Writing a file beneath the progress file's name turns that name into a folder, which cannot
    // be read as a file.
    WriteBytes(File("Bases", 1) / "inside.txt", "kept"); // a folder where the file should be
    base.LoadData();
    ASSERT_EQ(log.Lines().size(), 2u);
    // What stands in the parentheses is left unchecked.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be loaded: it could not be read ("));
    // The folder is moved aside whole, contents included, which frees its name for the new
    // progress file checked next.
    EXPECT_EQ(ReadBytes(File("Bases", 1).string() + ".damaged/inside.txt"), "kept");
    EXPECT_EQ(ReadBytes(File("Bases", 1)), FileText(1, 0, std::nullopt));
}

// With no name left to keep the damaged file under, its bytes matter more than new progress: both
// the write of defaults during loading and a later SaveData must be refused.
TEST_F(ProgressFiles, ADamagedFileThatCannotBeKeptAsideIsNeverSavedOver) {
    GuidScriptableObject& hero = Add(1, "HeroData", R"({"PersistentIndexInProperties": 1})");
    const std::filesystem::path file = File("Heroes", 1);
    // The text returned is the reason that the load error is expected to quote.
    const std::string cannotKeep = Engine::IO::Testing::TemporaryDataFolder::TakeEveryKeptName(file);
    WriteBytes(file, "{broken");

    hero.LoadData();
    hero.PersistentIndexInProperties = 2;
    hero.SaveData();
    EXPECT_EQ(ReadBytes(file), "{broken");
    EXPECT_EQ(hero.PersistentIndexInProperties, 2) << "play goes on with the progress in memory";
    const Lines lines = log.Lines();
    // The four lines are the load error, the missing-file warning, and one refusal each for the
    // write inside LoadData and the explicit SaveData. That is why the last two are equal.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].message.ends_with("It could not be kept aside (" + cannotKeep + "), so default progress is used and not saved over it."));
    EXPECT_EQ(lines[1], (Engine::LogLine{LogLevel::Warning, Warning(1)}));
    const Engine::LogLine refused{LogLevel::Error, "Progress of " + GuidText(1) + " was not saved: " + file.string() +
                                                       " holds damaged progress that could not be kept aside."};
    EXPECT_EQ(lines[2], refused);
    EXPECT_EQ(lines[3], refused);

    // Once the damaged file is gone, loading again lifts the refusal.
    ASSERT_TRUE(Engine::IO::Files::DeleteFile(file).Ok());
    // This is a first load again, and a hero keeps its index in memory, so the file gets the 2 set
    // above rather than the authored 1.
    hero.LoadData();
    EXPECT_EQ(ReadBytes(file), FileText(1, 2, std::nullopt));
}

TEST_F(ProgressFiles, AFolderThatCannotBeMadeLosesOnlyTheSave) {
    GuidScriptableObject& energy = Add(1, "EnergyData", "{}");
    const std::filesystem::path blocked = data.UncreatableFolder();
    // Redirected after the asset is added, so the failure can come from nothing but the save.
    Engine::IO::DataFolder::SetPath(blocked);
    energy.PersistentIndexInProperties = 3;
    energy.SaveData();
    ASSERT_EQ(log.Lines().size(), 1u);
    // The message is matched up to its last colon, leaving the reason for the failure open.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Progress of " + GuidText(1) + " was not saved to " +
                                                  (blocked / "Energies" / (GuidText(1) + ".json")).string() + ": "));
    EXPECT_EQ(energy.PersistentIndexInProperties, 3);
}

TEST_F(ProgressFiles, AfterTheFoldersAreDeletedEveryAssetStartsAgainFromItsDefaults) {
    GuidScriptableObject& hero = Add(1, "HeroData", "{}");
    GuidScriptableObject& energy = Add(2, "EnergyData", "{}");
    GuidScriptableObject& base = Add(3, "BaseData", "{}");
    auto& lockedTrap = dynamic_cast<TrapDataScriptableObject&>(Add(4, "TrapDataScriptableObject", "{}"));
    auto& freeTrap = dynamic_cast<TrapDataScriptableObject&>(Add(5, "TrapDataScriptableObject", R"({"IsUnlockedByDefault": true})"));
    // A braced list in a range-based for needs a single element type, so the trap pointers are
    // cast to the base type of the others.
    for (GuidScriptableObject* asset : {&hero, &energy, &base, static_cast<GuidScriptableObject*>(&lockedTrap),
                                        static_cast<GuidScriptableObject*>(&freeTrap)}) {
        asset->PersistentIndexInProperties = 3;
        asset->SaveData();
    }
    // Saved as unlocked on purpose. After the deletion it must be locked again, which proves that
    // the flag comes neither from the old file nor from memory.
    lockedTrap.Unlocked = true;
    lockedTrap.SaveData();

    // This removes files and folders, not the state of the assets: all five still hold level 3
    // when they are loaded again.
    ASSERT_TRUE(Game::DB::LocalDB::RemoveDirectories().Ok());
    EXPECT_TRUE(Engine::IO::Testing::Names(data.Path()).empty());
    log.Clear();
    for (GuidScriptableObject* asset : {&hero, &energy, &base, static_cast<GuidScriptableObject*>(&lockedTrap),
                                        static_cast<GuidScriptableObject*>(&freeTrap)})
        asset->LoadData();

    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{Warning(1), Warning(2), Warning(3), Warning(4), Warning(5)}));
    // The hero and traps carry the level in memory into their new files; energy and base drop to 0.
    EXPECT_EQ(ReadBytes(File("Heroes", 1)), FileText(1, 3, std::nullopt));
    EXPECT_EQ(ReadBytes(File("Energies", 2)), FileText(2, 0, std::nullopt));
    EXPECT_EQ(ReadBytes(File("Bases", 3)), FileText(3, 0, std::nullopt));
    // A trap's two values part ways here: the level 3 is carried over from memory, while the flag
    // goes back to IsUnlockedByDefault.
    EXPECT_EQ(ReadBytes(File("Traps", 4)), FileText(4, 3, false));
    EXPECT_EQ(ReadBytes(File("Traps", 5)), FileText(5, 3, true));
    EXPECT_FALSE(lockedTrap.Unlocked);
    EXPECT_TRUE(freeTrap.Unlocked);
}

// A level counts as the top when the table has no entry for the next number, whatever lies further
// on. With keys 0, 1 and 3, level 1 is the top because 2 is missing, and so is level 3, but level
// 0 is not.
TEST(UpgradableStats, TheTopLevelIsTheOneWithNoEntryAfterIt) {
    struct Case {
        std::string name;
        std::vector<std::int32_t> keys;
        std::int32_t level;
        bool maxed;
    };
    // An empty table and a level beyond the table also count as maxed, as neither has a next
    // entry. LargestIndex covers the level whose successor does not fit in 32 bits, so the answer
    // must not depend on adding 1 to it.
    const std::vector<Case> cases = {
        {"ContiguousTop", {0, 1, 2}, 2, true},
        {"ContiguousBelowTop", {0, 1, 2}, 1, false},
        {"ContiguousBottom", {0, 1, 2}, 0, false},
        {"GapIsNotBridged", {0, 1, 3}, 1, true},
        {"BelowTheGap", {0, 1, 3}, 0, false},
        {"AboveTheGap", {0, 1, 3}, 3, true},
        {"EmptyTable", {}, 0, true},
        {"PastTheTop", {0, 1}, 5, true},
        {"LargestIndex", {0}, std::numeric_limits<std::int32_t>::max(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, so no keys are left over from the one before.
        HeroData hero;
        EnergyData energy;
        BaseData base;
        for (std::int32_t key : c.keys) {
            hero.HeroStatsMap[key] = {};
            energy.EnergyStatsMap[key] = {};
            base.BaseStatsMap[key] = {};
        }
        EXPECT_EQ(hero.IsLevelMaxed(c.level), c.maxed);
        EXPECT_EQ(energy.IsLevelMaxed(c.level), c.maxed);
        EXPECT_EQ(base.IsLevelMaxed(c.level), c.maxed);
    }
}

TEST(UpgradableStats, HeroDamageIsReadFromTheLevelsEntry) {
    HeroData hero;
    hero.HeroStatsMap[0].Damage = 5.0f;
    hero.HeroStatsMap[1].Damage = 7.5f;
    // A plain TEST has no fixture, so it needs its own capture, made before the calls whose
    // messages are checked.
    Engine::LogCapture log;
    EXPECT_EQ(hero.GetDamage(1), 7.5f);
    EXPECT_TRUE(log.Lines().empty());
    // A missing level gives 0 and one error instead of falling back to the nearest entry, level 1
    // with 7.5.
    EXPECT_EQ(hero.GetDamage(2), 0.0f);
    EXPECT_EQ(log.Lines(), (Lines{{LogLevel::Error, ": HeroStatsMap has no level 2; the hero deals no damage."}}));
}

} // namespace
