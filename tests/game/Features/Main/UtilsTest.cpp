#include "game/Features/Main/Utils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Game::Main {
namespace {

struct FormatCase {
    int number;
    const char* expected;
};

// number / divisor is taken as a float, read at its seven significant digits, then rounded half
// away from zero to two decimals; the comments give the float where it decides the outcome.
const FormatCase kFormatCases[] = {
    {0, "0"},
    {7, "7"},
    {999, "999"},
    // Everything below 1000 is written whole, so negatives never get a suffix.
    {-5, "-5"},
    {-1000, "-1000"},
    {-2'500'000, "-2500000"},
    {std::numeric_limits<int>::min(), "-2147483648"},
    {1000, "1k"},
    {1001, "1k"},       // 1.001 → 1.00, zeros and point dropped
    {1004, "1k"},
    {1005, "1.01k"},    // 1.00499999523 reads 1.005000, a midpoint, rounded up
    {1010, "1.01k"},
    {1015, "1.02k"},    // 1.01499998569 reads 1.015000
    {1500, "1.5k"},     // trailing zero dropped
    {1995, "2k"},       // 1.99500000477 → 2.00, carry into the whole part
    {2675, "2.68k"},    // 2.67499995232 reads 2.675000
    {12'345, "12.35k"}, // 12.3450002670 reads 12.34500
    {100'500, "100.5k"},
    {999'994, "999.99k"},  // 999.994018555 reads 999.9940
    {999'995, "1000k"},    // 999.994995117 reads 999.9950, a midpoint, rounded up
    {999'999, "1000k"},    // 999.999023438 reads 999.9990
    {1'000'000, "1m"},
    {1'234'567, "1.23m"},  // 1.23456704617 reads 1.234567
    {2'500'000, "2.5m"},
    {999'999'999, "1000m"}, // the int already rounds to 1e9 as a float, so 1000 million
    {1'000'000'000, "1b"},
    {1'500'000'000, "1.5b"},
    {std::numeric_limits<int>::max(), "2.15b"}, // 2147483648 / 1e9 = 2.14748359 reads 2.147484
};

TEST(UtilsTest, FormatNumberWritesTheCompactForm)
{
    // One builder reused across every row, as a label does; each call replaces what it held.
    std::string sb = "stale text";
    for (const FormatCase& row : kFormatCases) {
        SCOPED_TRACE(row.number);
        Utils::FormatNumber(row.number, sb);
        EXPECT_EQ(sb, row.expected);
    }
}

} // namespace
} // namespace Game::Main
