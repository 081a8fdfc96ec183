// Steps between level indices that come from saved files, and the nearest level a table has.
#include "game/Features/Main/LevelIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Game::Main::LevelAbove;
using Game::Main::LevelBelow;
using Game::Main::NearestLevel;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(LevelIndex, StepsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(LevelAbove(3), 4);
    EXPECT_EQ(LevelAbove(-1), 0);
    // One more than kMax would overflow a signed 32-bit integer, so the step answers with no value
    // instead of wrapping. The same holds for kMin going down.
    EXPECT_EQ(LevelAbove(kMax), std::nullopt);
    EXPECT_EQ(LevelBelow(0), -1);
    EXPECT_EQ(LevelBelow(kMin), std::nullopt);
}

TEST(LevelIndex, TheNearestLevelIsTheLowerOfTwoAsNear) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> keys;
        std::int32_t level;
        std::int32_t nearest;
    };
    // With keys 0, 1 and 5, level 4 is 3 away from 1 and 1 away from 5, so 5 is nearest. From
    // level 0, kMin is 2147483648 away, one more than int32 can hold, so distances must not be
    // computed in that type.
    const Case cases[] = {
        {"in the table", {0, 1, 2}, 1, 1},
        {"past the top", {0, 1, 2}, kMax, 2},
        {"below the bottom", {0, 1, 2}, kMin, 0},
        {"in a gap, nearer the top", {0, 1, 5}, 4, 5},
        {"in a gap, as near either way", {0, 2}, 1, 0},
        {"across the whole range", {kMin, kMax}, 0, kMax},
        {"across the whole range, as near either way", {kMin, kMax}, -1, kMin},
        {"a table of one", {3}, -7, 3},
        {"an empty table keeps it", {}, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::int32_t, int> table;
        for (const std::int32_t key : c.keys) table[key] = 0;
        EXPECT_EQ(NearestLevel(table, c.level), c.nearest);
    }
}

} // namespace
