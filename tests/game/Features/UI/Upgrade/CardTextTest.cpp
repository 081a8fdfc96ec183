// The numbers the cards show, written the same on every machine: stats in the shortest digits
// that read back as the same value with no exponent, seconds with two decimals.
#include "game/Features/UI/Upgrade/CardText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Game::UISystem::GeneralNumber;
using Game::UISystem::SecondsText;

TEST(CardText, StatsAndSecondsAreWrittenInOneFixedForm) {
    struct Case {
        float value;
        const char* general;
        const char* seconds;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {150.0f, "150", "150.00s"},     {112.5f, "112.5", "112.50s"}, {0.1f, "0.1", "0.10s"},
        {4.0f, "4", "4.00s"},           {3.2f, "3.2", "3.20s"},       {1.0f / 3.0f, "0.33333334", "0.33s"},
        {2000000.0f, "2000000", "2000000.00s"}, {0.0f, "0", "0.00s"}, {infinity, "∞", "∞s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(GeneralNumber(c.value), c.general);
        EXPECT_EQ(SecondsText(c.value), c.seconds);
    }
}

} // namespace
