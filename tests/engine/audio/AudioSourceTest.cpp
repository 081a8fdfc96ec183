/*
 * Drives an audio source through playing, overlapping, silencing and disabling, and checks it from
 * two sides: how many sounds it still has going, and which cues the recording took down. The two
 * differ on purpose, since a cue stays recorded after its sound was cut off. The fixture opens the
 * device, writes and loads two long clips and gives the source its music before a test begins.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecording.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <functional>
#include <vector>

namespace Engine {
namespace {

using Cues = std::vector<AudioCue>;

// A stop cue carries no clip name, level or loop flag, as it covers all that the source was
// playing.
AudioCue Stopped(const char* source) { return {AudioCueKind::Stop, source, {}, 0.0f, false}; }

/// One source on its own object, with clips far longer than any test, so whatever a test starts
/// is still sounding when it looks.
class AudioSourceTest : public Testing::AudioDeviceTest {
protected:
    void SetUp() override {
        AudioDeviceTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here before sound is used.
        if (IsSkipped()) return;
        Testing::WriteTone(folder / "Music.wav", 20.0f);
        Testing::WriteTone(folder / "Hit.wav", 20.0f);
        music = AudioClip::Load(folder / "Music.wav");
        hit = AudioClip::Load(folder / "Hit.wav");
        ASSERT_TRUE(music && hit);
        source = &scene.CreateObject("Speaker").AddComponent<AudioSource>();
        source->SetClip(music);
    }

    Scene scene;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> music;
    std::shared_ptr<const AudioClip> hit;
    AudioRecording recording;
};

// Four cues but three sounds, as the second Play replaces the first and leaves both one-shots
// going. A one-shot's level is the source volume times its own: 0.8 * 0.5 = 0.4, while 0.8 * 3.0 =
// 2.4 is capped to 1.0. The cap applies to the product, or the last would be 0.8. One-shots do not
// take on the loop setting.
TEST_F(AudioSourceTest, PlayStartsItsClipFromTheStartAndOneShotsOverlapIt) {
    source->SetVolume(0.8f);
    source->SetLoop(true);

    source->Play();
    source->PlayOneShot(hit, 0.5f);
    source->PlayOneShot(hit, 3.0f); // the level is capped at full volume
    source->Play();                 // cuts off the first play only

    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->SoundingCount(), 3);
    EXPECT_EQ(recording.Cues(), (Cues{
                                    {AudioCueKind::Play, "Speaker", "Music", 0.8f, true},
                                    {AudioCueKind::OneShot, "Speaker", "Hit", 0.4f, false},
                                    {AudioCueKind::OneShot, "Speaker", "Hit", 1.0f, false},
                                    {AudioCueKind::Play, "Speaker", "Music", 0.8f, true},
                                }));
}

TEST_F(AudioSourceTest, EveryWayOfSilencingASourceStopsAllItStarted) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&, Scene&)> silence;
    };
    // Destroying an object takes effect during a tick, so the last case runs one of zero length.
    const std::vector<Case> cases = {
        {"Stop", [](AudioSource& s, Scene&) { s.Stop(); }},
        {"disabling the source", [](AudioSource& s, Scene&) { s.SetEnabled(false); }},
        {"deactivating its object", [](AudioSource& s, Scene&) { s.GetGameObject().SetActive(false); }},
        {"destroying its object", [](AudioSource& s, Scene& sc) { sc.Destroy(s.GetGameObject()); sc.Tick(0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& speaker = scene.CreateObject("Speaker").AddComponent<AudioSource>();
        speaker.SetClip(music);
        speaker.Play();
        speaker.PlayOneShot(hit);
        speaker.PlayOneShot(hit);
        ASSERT_EQ(speaker.SoundingCount(), 3);
        // The plain reference dangles once the object is destroyed. This handle gives null then,
        // and the checks on the source are passed over.
        const Ref<AudioSource> handle = speaker;
        recording.Clear();

        c.silence(speaker, scene);

        if (AudioSource* alive = handle.Get()) {
            EXPECT_EQ(alive->SoundingCount(), 0);
            EXPECT_FALSE(alive->IsPlaying());
        }
        // Three sounds end but a single stop cue is recorded.
        EXPECT_EQ(recording.Cues(), (Cues{Stopped("Speaker")}));
    }
    EXPECT_EQ(source->SoundingCount(), 0) << "silencing one source leaves the others alone";
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingUntilEnabledAgain) {
    source->SetEnabled(false);
    LogCapture log;

    source->Play();
    source->PlayOneShot(hit);

    EXPECT_EQ(source->SoundingCount(), 0);
    EXPECT_TRUE(recording.Cues().empty());
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Audio: the audio source on \"Speaker\" is disabled or inactive; Play plays nothing.",
                  "Audio: the audio source on \"Speaker\" is disabled or inactive; PlayOneShot plays nothing.",
              }));

    // Enabling does not replay the refused requests: the count is 1, from the new one-shot alone.
    source->SetEnabled(true);
    source->PlayOneShot(hit);
    EXPECT_EQ(source->SoundingCount(), 1);
}

// Unlike a disabled source, a null clip is accepted without a warning, and stopping a source that
// has nothing going leaves no cue.
TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndSaysNothing) {
    source->SetClip(nullptr);
    LogCapture log;

    source->Play();
    source->PlayOneShot(nullptr);
    source->Stop();

    EXPECT_EQ(source->SoundingCount(), 0);
    EXPECT_TRUE(recording.Cues().empty()) << "nothing started, so there is nothing to stop";
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace Engine
