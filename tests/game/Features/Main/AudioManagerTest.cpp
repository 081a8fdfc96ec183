/*
 * Tests the audio manager by recording the cues it sends and comparing them, in order, with an
 * expected list. The first fixture writes the sound switch to a preference store and then creates
 * the manager inside a scene load, since the switch is read as the component wakes. The switch,
 * the instance pointer and the hub's handler lists are static and outlive a scene, so the fixture
 * checks for leftover handlers before and after a test. The second fixture starts the whole game
 * scene instead and checks that the stored settings reach both sound and vibration.
 */
#include "game/Features/Main/AudioManager.h"

#include "engine/audio/AudioRecording.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/Vibration.h"
#include "tests/support/GameSceneTest.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Main {
namespace {

using Engine::AudioCue;
using Engine::AudioCueKind;
using Cues = std::vector<AudioCue>;

const std::filesystem::path kSounds = std::filesystem::path(LANE_ASSETS_DIR) / "sounds";

// Values are given by position, so they must follow the order of AudioCue's fields; the last flag
// is false in all the cues expected here.
AudioCue Effect(const char* clip, float volume) {
    return {AudioCueKind::OneShot, "ShortAudioSourceInGame", clip, volume, false};
}
AudioCue Music(const char* clip) { return {AudioCueKind::Play, "LongAudioSource", clip, 1.0f, false}; }
// A stop concerns the source as a whole, so the expected cue has an empty clip and volume 0.
AudioCue EffectsStopped() { return {AudioCueKind::Stop, "ShortAudioSourceInGame", {}, 0.0f, false}; }
const AudioCue kClick{AudioCueKind::Play, "UIAudioSource", "ButtonClick", 1.0f, false};

/// The audio manager with the game's own sounds in a scene of its own, its sound switch read from
/// a store that holds `audioState` (nothing when empty).
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BusSystem::EventsWithHandlers().empty()); }
    void TearDown() override {
        // Destroying the scene takes the manager with it, and the handler check below makes sense
        // only after that.
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "the LevelStart handler outlived its component";
    }

    AudioManager& Start(std::optional<int> audioState) {
        auto store = std::make_shared<Engine::IO::PreferenceStore>(data / "preferences.json");
        // The path is the same for all calls in a test, so a value kept from an earlier case could
        // otherwise answer for one that wants the key missing.
        store->DeleteKey("AudioState");
        if (audioState) store->SetInt("AudioState", *audioState);
        // The assignment destroys the scene of an earlier call before the new manager is created;
        // with the old instance still alive, the new one would destroy itself on waking.
        // References returned by earlier calls end here.
        scene = std::make_unique<Engine::Scene>();
        scene->BeginLoad();
        AudioManager& manager = CreateAudioManager(*scene, kSounds, store);
        scene->EndLoad();
        return manager;
    }

    // Declared first so that it is destroyed last, after the scene whose manager was given a store
    // in this folder.
    Engine::IO::Testing::TemporaryDataFolder data;
    std::unique_ptr<Engine::Scene> scene;
    Engine::AudioRecording recording;
};

TEST_F(AudioManagerTest, EffectsOverlapUntilTheEndOfLevelMusicAndComeBackAtTheNextLevelStart) {
    struct Case {
        const char* clip;
        std::function<void(AudioManager&)> music;
    };
    const std::vector<Case> cases = {
        {"Win", [](AudioManager& m) { m.PlayWin(); }},
        {"Lose", [](AudioManager& m) { m.PlayLose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        AudioManager& manager = Start(1);
        // Drops whatever waking has recorded, so the comparison starts with the first call below.
        recording.Clear();

        manager.PlayKill(0.5f);
        manager.PlayDamage(0.25f);
        manager.PlayKill(1.0f);
        c.music(manager);
        // The music has blocked the effects, so this kill and the damage after it leave no cue.
        manager.PlayKill(1.0f);
        manager.PlayDamage(1.0f);
        manager.PlayButtonClick(); // clicks are not effects
        BusSystem::CallLevelStart();
        manager.PlayKill(1.0f);

        // Eight sound requests give seven cues: the two blocked effects give none, and the music
        // gives two, the stop and then the clip.
        EXPECT_EQ(recording.Cues(), (Cues{Effect("Kill", 0.5f), Effect("Damage", 0.25f), Effect("Kill", 1.0f),
                                          EffectsStopped(), Music(c.clip), kClick, Effect("Kill", 1.0f)}));
    }
}

TEST_F(AudioManagerTest, TheSwitchComesFromTheStoreWhereMissingIsOnAndZeroIsOff) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool on;
    };
    const std::vector<Case> cases = {
        {"missing key", std::nullopt, true},
        {"stored 1", 1, true},
        {"stored 0", 0, false},
        {"any other value", -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch starts at the opposite of the expected value, so a case passes only if waking
        // overwrites it: stored 0 starts from on and must end off.
        AudioManager::AudioState = !c.on; // whatever it was, waking reads it again
        AudioManager& manager = Start(c.stored);
        recording.Clear();

        manager.PlayButtonClick();
        manager.PlayKill(1.0f);

        EXPECT_EQ(AudioManager::AudioState, c.on);
        EXPECT_EQ(recording.Cues(), c.on ? (Cues{kClick, Effect("Kill", 1.0f)}) : Cues{});
    }
}

TEST_F(AudioManagerTest, WithSoundOffNothingPlaysAndTheSilentMusicDoesNotBlockTheNextEffects) {
    AudioManager& manager = Start(0);
    recording.Clear();

    manager.PlayKill(1.0f);
    manager.PlayDamage(1.0f);
    // Music that is silenced by the switch must not block the effects either. The kill at the end
    // shows this, since it plays without a level start.
    manager.PlayWin();
    manager.PlayLose();
    manager.PlayButtonClick();
    EXPECT_TRUE(recording.Cues().empty());

    AudioManager::AudioState = true; // the player switches sound back on, with no level start between
    manager.PlayKill(1.0f);
    EXPECT_EQ(recording.Cues(), (Cues{Effect("Kill", 1.0f)}));
}

TEST_F(AudioManagerTest, ASecondComponentDestroysItsOwnObjectAndLeavesInstanceAlone) {
    AudioManager& first = Start(1);
    ASSERT_EQ(AudioManager::Instance(), &first);

    auto& second = scene->CreateObject("SecondAudio").AddComponent<AudioManager>();
    // The handle can tell that the component is dead without touching the component itself.
    const Engine::Ref<AudioManager> secondHandle = second;
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_FALSE(secondHandle.Alive()) << "destroyed as it woke";

    scene->Tick(0.02f);
    EXPECT_EQ(scene->FindObject("SecondAudio", true), nullptr);
    EXPECT_EQ(AudioManager::Instance(), &first);
    // Receivers holds the subscribers' addresses, so a single entry equal to the first manager
    // shows that the second left nothing behind.
    EXPECT_EQ(BusSystem::LevelStart.Receivers(), (std::vector<const void*>{&first})) << "its handler went with it";

    scene->Destroy(first.GetGameObject());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

class AudioInTheGameSceneTest : public TestSupport::GameSceneTest {
protected:
    void TearDown() override {
        GameSceneTest::TearDown();
        Vibration::Use(nullptr, nullptr); // the scene handed it a store in this test's data folder
    }
};

TEST_F(AudioInTheGameSceneTest, TheSceneLoadsEverySoundAndWiresBothSwitchesToTheStoredSettings) {
    // Both values are 0 because a missing key reads as on and would prove nothing. They are
    // written before the scene starts, since the audio switch is read as the manager wakes.
    Engine::IO::PreferenceStore stored = Engine::IO::PreferenceStore::OpenInDataFolder();
    stored.SetInt("AudioState", 0);
    stored.SetInt("VibrationState", 0);
    // Opened before the scene starts, so errors logged while the sounds load are caught.
    Engine::LogCapture log;
    Engine::AudioRecording recording;

    StartScene();

    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << "every shipped sound loads";
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(AudioManager::AudioState);
    EXPECT_FALSE(Vibration::VibrationState());

    AudioManager::AudioState = true;
    manager->PlayButtonClick();
    manager->PlayKill(1.0f);
    manager->PlayWin();
    manager->PlayKill(1.0f);
    BusSystem::CallLevelStart(); // through the hub, as the play button raises it
    manager->PlayKill(1.0f);
    // The recording was not cleared after the start, so this list also shows that loading with the
    // switch off sent no cue. The second kill is absent because it falls between the win music and
    // the level start.
    EXPECT_EQ(recording.Cues(),
              (Cues{kClick, Effect("Kill", 1.0f), EffectsStopped(), Music("Win"), Effect("Kill", 1.0f)}));
}

} // namespace
} // namespace Game::Main
