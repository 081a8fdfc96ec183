// Faults of the game's content that play survives but would show only in play: warned of at load,
// with the file and field, refusing nothing.
#include "game/GameTypes.h"

#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using TestSupport::LevelDocuments;
using TestSupport::Quoted;

// Loads content that is valid but incomplete and compares the warnings it draws, word for word and
// in order, while requiring that nothing is refused. Asset and Levels assemble the JSON documents,
// and each ContentCase adds one of them to a small set of supporting assets before the database is
// resolved. A closing test resolves a complete level and expects no warning. The GUIDs tie the
// documents together: 10 is the wave, 20 and 21 the hero and trap templates, 30 to 32 the hero,
// base and energy data.
std::string Asset(int guid, const std::string& type, const std::string& fields) {
    return R"({"guid": )" + Quoted(guid) + R"(, "type": ")" + type + R"(", "fields": )" + fields + "}";
}

// One level of stats each, priced for every table kind alike.
std::string Levels(const std::vector<int>& levels, const std::string& stats) {
    std::string table = "{";
    // Every listed level gets the same stats, with a comma before all but the first. Levels({0,
    // 2}, "{}") gives {"0": {}, "2": {}}, so a gap in the numbers becomes a gap in the table.
    for (std::size_t i = 0; i < levels.size(); ++i) table += (i ? ", " : "") + ("\"" + std::to_string(levels[i]) + "\": ") + stats;
    return table + "}";
}

const std::string kBaseStats = R"({"MaxHealth": 50})";
const std::string kEnergyStats = "{}";
const std::string kHeroStats = R"({"Damage": 1, "AttackCooldown": 1})";

// One document, the path it is added under and the exact warning lines it must draw. An empty list
// means that it must draw none.
struct ContentCase {
    std::string name;
    std::string path;
    std::string document;
    std::vector<std::string> warnings;
    // GoogleTest finds this through the argument's type and prints the case's name where it would
    // otherwise dump the object's bytes.
    friend void PrintTo(const ContentCase& c, std::ostream* out) { *out << c.name; }
};

class ContentWarnings : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ContentWarnings, NameTheFileAndFieldAndRefuseNothing) {
    LevelDocuments world;
    // These assets are there for the cases to refer to. The trap template deliberately skips level
    // 2, which the trap case relies on.
    world.AddWave(10, {1});
    world.Add("heroes/hero.json", R"({"guid": )" + Quoted(20) + R"(, "type": "Template", "name": "Hero"})");
    world.Add("traps/trap.json", R"({"guid": )" + Quoted(21) + R"(, "type": "Template", "name": "Trap",
        "components": [{"type": "TrapBehaviour", "fields": {"LevelUpEventDictionary": {"0": [], "1": [], "3": []}}}]})");
    world.Add(GetParam().path, GetParam().document);
    // Resolve returns only the errors, so an empty list proves that the content was accepted. The
    // warnings are read separately from the database.
    ASSERT_EQ(world.Resolve(), std::vector<std::string>{});
    std::vector<std::string> warnings;
    for (const auto& warning : world.database->Warnings()) warnings.push_back(warning.Line());
    EXPECT_EQ(warnings, GetParam().warnings);
}

const std::string kFullLevel = R"({"Environment": )" + Quoted(LevelDocuments::kEnvironment) + R"(, "Waves": [)" + Quoted(10) +
                               R"(], "HeroData": )" + Quoted(30) + R"(, "BaseData": )" + Quoted(31) + R"(, "EnergyData": )" + Quoted(32) + "}";

// The starting level differs by kind. The base table is measured against level 0 although its
// asset says 1, while a hero is measured against its authored index: 2 is found among 0 to 3, but
// 4 is missing from 0 and 1. A gap is reported by its first missing number, so levels 0, 1 and 3
// name level 2.
INSTANTIATE_TEST_SUITE_P(
    GameTypes, ContentWarnings,
    ::testing::Values(
        ContentCase{"ALevelWithoutBaseEnergyOrHero", "levels/bare.json",
                    Asset(40, "Level", R"({"Environment": )" + Quoted(LevelDocuments::kEnvironment) + R"(, "Waves": [)" + Quoted(10) + "]}"),
                    {"levels/bare.json: /fields/HeroData: is not set; no hero fights in the level",
                     "levels/bare.json: /fields/BaseData: is not set; the level has no base of its own and keeps the previous one's",
                     "levels/bare.json: /fields/EnergyData: is not set; the energy supply does not fill in the level"}},
        ContentCase{"ABaseTableWithoutLevelZero", "bases/base.json",
                    Asset(31, "BaseData", R"({"PersistentIndexInProperties": 1, "BaseStatsMap": )" + Levels({1, 2}, kBaseStats) + "}"),
                    {"bases/base.json: /fields/BaseStatsMap: has no level 0, the level a new player starts at"}},
        ContentCase{"AnEnergyTableWithAGap", "energy/energy.json",
                    Asset(32, "EnergyData", R"({"EnergyStatsMap": )" + Levels({0, 1, 3}, kEnergyStats) + "}"),
                    {"energy/energy.json: /fields/EnergyStatsMap: has no level 2, so the levels above it are never reached"}},
        ContentCase{"AHeroStartsAtItsAuthoredLevel", "heroes/data.json",
                    Asset(30, "HeroData", R"({"PersistentIndexInProperties": 2, "Prefab": )" + Quoted(20) +
                                              R"(, "HeroStatsMap": )" + Levels({0, 1, 2, 3}, kHeroStats) + "}"),
                    {}},
        ContentCase{"AHeroWithoutPrefabOrItsStartingLevel", "heroes/data.json",
                    Asset(30, "HeroData", R"({"PersistentIndexInProperties": 4, "HeroStatsMap": )" + Levels({0, 1}, kHeroStats) + "}"),
                    {"heroes/data.json: /fields/Prefab: is not set; no hero is built",
                     "heroes/data.json: /fields/HeroStatsMap: has no level 4, the level a new player starts at"}},
        ContentCase{"ATrapReadsItsLevelsFromItsTemplate", "traps/data.json",
                    Asset(33, "TrapDataScriptableObject", R"({"Prefab": )" + Quoted(21) + "}"),
                    {"traps/data.json: /fields/Prefab: its TrapBehaviour's LevelUpEventDictionary has no level 2, so the "
                     "levels above it are never reached"}},
        ContentCase{"ATrapWithoutPrefab", "traps/data.json", Asset(33, "TrapDataScriptableObject", "{}"),
                    {"traps/data.json: /fields/Prefab: is not set; the trap is never built"}}),
    [](const auto& info) { return info.param.name; });

// The hero and energy tables hold level 0 alone, which is enough: a table needs its starting level
// and no gaps, not a minimum length.
TEST(ContentWarnings, AWholeLevelWarnsOfNothing) {
    LevelDocuments world;
    world.AddWave(10, {1});
    world.Add("heroes/hero.json", R"({"guid": )" + Quoted(20) + R"(, "type": "Template", "name": "Hero"})");
    world.Add("heroes/data.json", Asset(30, "HeroData", R"({"Prefab": )" + Quoted(20) + R"(, "HeroStatsMap": )" + Levels({0}, kHeroStats) + "}"));
    world.Add("bases/base.json", Asset(31, "BaseData", R"({"BaseStatsMap": )" + Levels({0, 1}, kBaseStats) + "}"));
    world.Add("energy/energy.json", Asset(32, "EnergyData", R"({"EnergyStatsMap": )" + Levels({0}, kEnergyStats) + "}"));
    world.Add("levels/full.json", Asset(40, "Level", kFullLevel));
    ASSERT_EQ(world.Resolve(), std::vector<std::string>{});
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(world.database->Warnings().empty()) << world.database->Warnings().front().Line();
}

} // namespace
