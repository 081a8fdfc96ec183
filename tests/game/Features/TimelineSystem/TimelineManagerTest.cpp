// The ages list: which level an age and a level index name, and the shipped ages themselves.
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/GameTypes.h"
#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Game::LevelSystem::Level;
using Game::TimelineSystem::Timeline;
using Game::TimelineSystem::TimelineManager;

using TestSupport::GuidText;
using TestSupport::Quoted;

/// The manager of a freshly made copy of `templatePath` in `scene`.
const TimelineManager& MakeManager(const Engine::Serialization::AssetDatabase& database, const std::string& templatePath,
                                   Engine::Scene& scene) {
    // Throws instead of using ASSERT, which works only in functions that return void. GoogleTest
    // reports the exception as a failure of the calling test.
    const auto* document = database.FindTemplate(templatePath);
    if (!document) throw std::runtime_error(templatePath + " was not loaded");
    auto* manager = Engine::Serialization::Instantiate(*document, scene).GetComponent<TimelineManager>();
    if (!manager) throw std::runtime_error(templatePath + " has no TimelineManager at its root");
    // The scene owns the copy, so the reference is good only as long as `scene` lives.
    return *manager;
}

TEST(TimelineManager, AgeAndLevelIndicesNameEntryLOfTheLevelsOfEntryA) {
    TestSupport::LevelDocuments documents;
    // Levels 11..13; age 21 lists 12 then 11, age 22 lists 13 then 12 (a level may sit in two ages).
    documents.AddWave(50, {1});
    for (int level : {11, 12, 13}) documents.AddLevel(level, {50});
    // This age fills in every field but the picture, while the second gives only its levels, so
    // leaving out the optional fields must not be a resolve error.
    documents.Add("first.json", R"({"guid": )" + Quoted(21) + R"(, "type": "Timeline", "fields": {"Levels": [)" +
                                    Quoted(12) + ", " + Quoted(11) +
                                    R"(], "Name": "First", "Description": "d", "UpgradeToNextPrice": 40}})");
    documents.Add("second.json", R"({"guid": )" + Quoted(22) + R"(, "type": "Timeline", "fields": {"Levels": [)" +
                                     Quoted(13) + ", " + Quoted(12) + "]}}");
    // The list is deliberately not in guid order. Index 0 must be age 22 and index 1 age 21, so
    // sorting by guid or by file order would fail below.
    documents.AddAgesList(30, {22, 21});
    ASSERT_EQ(documents.Resolve(), std::vector<std::string>{});
    const auto& database = *documents.database;

    Engine::Scene scene;
    const TimelineManager& manager = MakeManager(database, "ages.json", scene);
    // Looks the level up in the same database, so the comparison is by identity: level 12 must be
    // one object shared by both ages and not a copy for each.
    const auto level = [&](int guid) { return database.Find<Level>(*Engine::Serialization::Guid::Parse(GuidText(guid))); };
    const std::vector<std::vector<const Level*>> expected = {{level(13), level(12)}, {level(12), level(11)}};
    ASSERT_EQ(manager.Timelines().size(), expected.size());
    for (std::size_t a = 0; a < expected.size(); ++a)
        for (std::size_t l = 0; l < expected[a].size(); ++l) {
            SCOPED_TRACE("age " + std::to_string(a) + ", level " + std::to_string(l));
            // Checked before the entry is read, so a list that is too short stops the test instead
            // of being read past its end.
            ASSERT_EQ(manager.Timelines()[a]->Levels.size(), expected[a].size());
            EXPECT_EQ(manager.Timelines()[a]->Levels[l].Get(), expected[a][l]);
        }
    const Timeline& first = *manager.Timelines()[1];
    EXPECT_EQ(first.Name(), "First");
    EXPECT_EQ(first.Description(), "d");
    EXPECT_FALSE(first.Icon()) << "no picture given";
    EXPECT_EQ(first.UpgradeToNextPrice(), 40);
}

/// Whether every level 0..top of `statsMap` is present and every level after 0 costs gold.
template <class Stats>
void ExpectEveryLevelReachableAtAPrice(const std::map<std::int32_t, Stats>& statsMap, const std::string& file) {
    SCOPED_TRACE(file);
    ASSERT_GE(statsMap.size(), 2u) << "something to upgrade";
    // The map iterates in ascending key order, so counting from 0 finds a gap: keys 0, 1, 3 fail
    // at the third entry, where 2 is expected.
    std::int32_t expected = 0;
    for (const auto& [level, stats] : statsMap) {
        EXPECT_EQ(level, expected++) << "a gap makes the levels after it unreachable";
        // Level 0 is what the player starts with, so its price is not looked at.
        if (level > 0) {
            EXPECT_GT(stats.PriceData.GoldCoinPrice, 0) << "level " << level;
        }
    }
}

TEST(ShippedAssets, LoadWithoutErrorsAndGiveThreeAgesOfThreePlayableLevels) {
    // Must come before the folder is loaded, because the database reads its types from the global
    // registry that this call fills.
    Game::RegisterGameTypes();
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    const std::filesystem::path assets = LANE_ASSETS_DIR;
    std::vector<std::string> errors;
    for (const auto& error : database.LoadFolder(assets)) errors.push_back(error.Line());
    // Comparing the whole list with an empty one prints the text of every load error when it
    // fails, where a count would not.
    EXPECT_EQ(errors, std::vector<std::string>{});

    Engine::Scene scene;
    const TimelineManager& manager = MakeManager(database, "ages/TimelineManager.json", scene);
    ASSERT_EQ(manager.Timelines().size(), 3u);
    for (std::size_t a = 0; a < manager.Timelines().size(); ++a) {
        const Timeline* age = manager.Timelines()[a].Get();
        ASSERT_NE(age, nullptr);
        SCOPED_TRACE(age->AssetPath());
        EXPECT_FALSE(age->Name().empty());
        EXPECT_FALSE(age->Description().empty());
        EXPECT_TRUE(age->Icon()) << "every age has its picture";
        // The last age has no later one to pay for, so its price is left unchecked. With three
        // ages, indices 0 and 1 need a price above 0.
        if (a + 1 < manager.Timelines().size()) {
            EXPECT_GT(age->UpgradeToNextPrice(), 0) << "evolving costs gold";
        }
        ASSERT_EQ(age->Levels.size(), 3u);
        for (const auto& levelRef : age->Levels) {
            const Level* level = levelRef.Get();
            ASSERT_NE(level, nullptr);
            // Has to be fatal, since the three stats maps are read through these pointers right
            // after it.
            ASSERT_TRUE(level->HeroData && level->BaseData && level->EnergyData) << level->AssetPath();
            ExpectEveryLevelReachableAtAPrice(level->HeroData->HeroStatsMap, level->HeroData->AssetPath());
            ExpectEveryLevelReachableAtAPrice(level->BaseData->BaseStatsMap, level->BaseData->AssetPath());
            ExpectEveryLevelReachableAtAPrice(level->EnergyData->EnergyStatsMap, level->EnergyData->AssetPath());
            ASSERT_FALSE(level->TrapData.empty()) << level->AssetPath();
            // One unlocked trap among the level's list is enough, and the others may have to be
            // bought. The list was just checked not to be empty, so a failure here means that all
            // of its traps are locked.
            bool oneFree = false;
            for (const auto& trap : level->TrapData) oneFree = oneFree || trap->IsUnlockedByDefault;
            EXPECT_TRUE(oneFree) << level->AssetPath() << " offers a trap a new player can use";
        }
    }
}

} // namespace
