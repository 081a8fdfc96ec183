#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecording.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

/// Run in a fresh process, where the mixer has not been opened yet: with a driver that does not
/// exist, the device fails once, clips still load by name, and sources record what they were asked
/// to play without sounding. Exits 0 when all of that held, else 1 after naming what did not.
[[noreturn]] void PlayWithNoDevice() {
    bool held = true;
    const auto expect = [&held](bool condition, const char* what) {
        if (!condition) std::fprintf(stderr, "not so: %s\n", what);
        held = held && condition;
    };
    {
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        IO::Testing::TemporaryDataFolder folder;
        Testing::WriteTone(folder / "Music.wav", 1.0f);
        LogCapture log;
        AudioRecording recording;

        expect(!AudioDevice::Open(), "the device stays closed");
        const auto clip = AudioClip::Load(folder / "Music.wav");
        expect(clip && clip->Name() == "Music", "a readable file still makes a clip");
        expect(!AudioClip::Load(folder / "Missing.wav"), "a missing file still makes none");
        Scene scene;
        auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(clip);
        source.Play();
        source.PlayOneShot(clip);
        expect(!source.IsPlaying() && source.SoundingCount() == 0, "nothing sounds");
        expect(recording.Cues().size() == 2, "both requests are recorded");

        const auto warnings = log.Messages(LogLevel::Warning);
        expect(warnings.size() == 1, "exactly one warning");
        expect(!warnings.empty() && warnings[0].starts_with("Audio: the sound device could not be opened (") &&
                   warnings[0].ends_with("); the game goes on without sound."),
               "the warning says the game goes on without sound");
        expect(log.Messages(LogLevel::Error).size() == 1, "one error, for the missing file");
    }
    std::exit(held ? 0 : 1);
}

TEST(AudioDeviceDeathTest, WithNoDeviceOneWarningIsLoggedAndEverySoundIsASilentNoOp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, whatever this one opened
    EXPECT_EXIT(PlayWithNoDevice(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Engine
