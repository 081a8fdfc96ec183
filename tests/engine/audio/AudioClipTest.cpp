/*
 * Loads sound files from a temporary folder and checks both outcomes: a named clip with a silent
 * log, or a null clip with exactly one error that gives the path and reason.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <string>
#include <vector>

namespace Engine {
namespace {

using Testing::AudioDeviceTest;

class AudioClipTest : public AudioDeviceTest {};

TEST_F(AudioClipTest, AReadableWavBecomesAClipNamedAfterItsFile) {
    Testing::WriteTone(folder / "Kill.wav", 0.1f);
    LogCapture log;

    const auto clip = AudioClip::Load(folder / "Kill.wav");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Kill");
    EXPECT_EQ(clip->File(), folder / "Kill.wav");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipTest, AMissingOrBadFileIsOneErrorNamingItAndNoClip) {
    struct Case {
        const char* what;
        const char* file;
        std::string bytes; // empty: the file is not written
        const char* reason;
    };
    // The last case passes its length of 12 because the bytes contain zeros; without it the string
    // would end after the fifth byte.
    const std::vector<Case> cases = {
        {"missing", "Gone.wav", "", "the file is missing or cannot be read"},
        {"text", "Notes.wav", "these are not samples", "it is not a WAV or OGG file"},
        {"too short for a header", "Short.wav", "RIFF", "it is not a WAV or OGG file"},
        {"a WAV header with nothing after it", "Empty.wav", std::string("RIFF\x04\0\0\0WAVE", 12), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.empty()) folder.Write(c.file, c.bytes);
        // A fresh capture per case keeps the count below at one line, whatever earlier cases
        // logged.
        LogCapture log;

        EXPECT_EQ(AudioClip::Load(folder / c.file), nullptr);

        const std::string expected = "Failed to load sound file at " + (folder / c.file).string() + ": " + c.reason;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // A match at position 0 tests for a prefix, so the message may carry more detail after the
        // expected text.
        EXPECT_EQ(log.Lines()[0].message.rfind(expected, 0), 0u) << log.Lines()[0].message;
    }
}

} // namespace
} // namespace Engine
