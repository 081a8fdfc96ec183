/*
 * Sends the same pulses to a silent and a logging RecordingHaptics and checks that both count them
 * while the log holds one line per pulse from the logging one.
 */
#include "engine/haptics/RecordingHaptics.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

void PulseLightThenSelectionTwice(IHaptics& haptics) {
    haptics.LightPulse();
    haptics.SelectionPulse();
    haptics.SelectionPulse();
}

TEST(RecordingHapticsTest, CountsEachKindOfPulseAndLogsThemOnlyWhenAsked) {
    LogCapture log;
    RecordingHaptics quiet;
    RecordingHaptics logging(true);

    PulseLightThenSelectionTwice(quiet);
    PulseLightThenSelectionTwice(logging);

    for (const RecordingHaptics* haptics : {&quiet, &logging}) {
        EXPECT_EQ(haptics->Count(HapticPulse::Light), 1);
        EXPECT_EQ(haptics->Count(HapticPulse::Selection), 2);
    }
    // Both recorders ran under the same capture, so exactly three lines show that the quiet one
    // wrote nothing and that the repeated pulse is not merged.
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{
                                                "Haptics: light pulse",
                                                "Haptics: selection pulse",
                                                "Haptics: selection pulse",
                                            }));
    logging.Clear();
    EXPECT_EQ(logging.Count(HapticPulse::Light), 0);
    EXPECT_EQ(logging.Count(HapticPulse::Selection), 0);
}

} // namespace
} // namespace Engine
