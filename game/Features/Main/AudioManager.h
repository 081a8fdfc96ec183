#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
class Scene;
namespace IO {
class PreferenceStore;
}
} // namespace Engine

namespace Game::Main {

/// Plays the game's few sounds: the kill and damage effects during a level, the win and lose music
/// at its end, and the button click. The end-of-level music silences the effects until the next
/// level starts. A scene singleton: the first instance is `Instance()`, and a later one destroys
/// its own object at the end of the frame.
class AudioManager final : public Engine::Component {
public:
    /// Sound is on. Read from the "AudioState" preference each time an audio component wakes;
    /// changed by the settings together with the stored value.
    static bool AudioState;

    /// The first instance, while it lives; null otherwise.
    static AudioManager* Instance();

    /// `preferences` is the injection point for the sound switch: the store "AudioState" is read
    /// from when this component wakes. Without a store the switch counts as on.
    explicit AudioManager(std::shared_ptr<const Engine::IO::PreferenceStore> preferences = nullptr);

    /// What the scene sets: the click's source (its clip is on the source), the in-level effects'
    /// source, the music's source, and the effect and music clips. A missing clip stays silent.
    struct SceneValues {
        Engine::Ref<Engine::AudioSource> uiAudioSource;
        Engine::Ref<Engine::AudioSource> shortAudioSourceInGame;
        Engine::Ref<Engine::AudioSource> longAudioSource;
        std::shared_ptr<const Engine::AudioClip> killClip;
        std::shared_ptr<const Engine::AudioClip> damageClip;
        std::shared_ptr<const Engine::AudioClip> winClip;
        std::shared_ptr<const Engine::AudioClip> loseClip;
    };
    void SetSceneValues(SceneValues values);

    /// The kill clip as an effect at `volume`. An enemy's kill plays it at volume 1.
    void PlayKill(float volume);
    /// The damage clip as an effect at `volume`.
    void PlayDamage(float volume);
    /// The win music; effects are silent from now until the next level start.
    void PlayWin();
    /// The lose music; effects are silent from now until the next level start.
    void PlayLose();
    /// The button click, from its start.
    void PlayButtonClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip, float volume);
    void PlayEndOfLevel(const std::shared_ptr<const Engine::AudioClip>& clip);
    void OnLevelStart();

    static Engine::Ref<AudioManager> _instance;

    std::shared_ptr<const Engine::IO::PreferenceStore> _preferences;
    SceneValues _scene;
    bool _oneShotDisabled = false;
};

/// Adds the "AudioManager" object to `scene`, with a child object per source ("UIAudioSource",
/// "ShortAudioSourceInGame", "LongAudioSource") and the clips read from `soundsFolder`
/// ("ButtonClick.wav", "Kill.wav", "Damage.wav", "Win.wav", "Lose.wav"). A clip that fails to load
/// is logged with its file and stays silent; the game goes on.
AudioManager& CreateAudioManager(Engine::Scene& scene, const std::filesystem::path& soundsFolder,
                                 std::shared_ptr<const Engine::IO::PreferenceStore> preferences);

} // namespace Game::Main
