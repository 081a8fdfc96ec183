/*
 * Plays each sound through one of three sources, all behind the shared AudioState switch. Effects
 * have a second gate, which the end-of-level music closes and the LevelStart event opens again.
 * CreateAudioManager builds the objects, loads the clips and hands both over through
 * SetSceneValues; until then the sources are unset and the play calls do nothing.
 */
#include "game/Features/Main/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/PlayerPrefsKeys.h"

#include <utility>

namespace Game::Main {

bool AudioManager::AudioState = false;
Engine::Ref<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::Instance() { return _instance.Get(); }

AudioManager::AudioManager(std::shared_ptr<const Engine::IO::PreferenceStore> preferences)
    : _preferences(std::move(preferences)) {}

void AudioManager::SetSceneValues(SceneValues values) { _scene = std::move(values); }

void AudioManager::Awake() {
    // A later instance still runs the lines below, since its object goes only at the end of the
    // frame; OnDestroy takes its subscription back.
    if (_instance && _instance.Get() != this)
        Engine::Destroy(GetGameObject());
    else
        _instance = this;
    // Sound is off only when a store yields 0; a key not yet stored falls back to 1, which is on.
    AudioState = !_preferences || _preferences->GetInt(PlayerPrefsKeys::AudioState, 1) != 0;
    BusSystem::LevelStart.Subscribe(this, &AudioManager::OnLevelStart);
}

void AudioManager::OnDestroy() { BusSystem::LevelStart.Unsubscribe(this, &AudioManager::OnLevelStart); }

void AudioManager::PlayKill(float volume) { PlayOneShot(_scene.killClip, volume); }
void AudioManager::PlayDamage(float volume) { PlayOneShot(_scene.damageClip, volume); }
void AudioManager::PlayWin() { PlayEndOfLevel(_scene.winClip); }
void AudioManager::PlayLose() { PlayEndOfLevel(_scene.loseClip); }

// Skips the effects gate, so buttons still click while the win or lose music plays.
void AudioManager::PlayButtonClick() {
    if (AudioState && _scene.uiAudioSource) _scene.uiAudioSource->Play();
}

void AudioManager::PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip, float volume) {
    if (AudioState && !_oneShotDisabled && _scene.shortAudioSourceInGame) _scene.shortAudioSourceInGame->PlayOneShot(clip, volume);
}

void AudioManager::PlayEndOfLevel(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (!AudioState) return;
    // The music stands alone: effects still sounding stop, and new ones wait for the next level.
    if (_scene.shortAudioSourceInGame) _scene.shortAudioSourceInGame->SetEnabled(false);
    // Set before the music source is checked, so effects stay gated even in a scene without one.
    _oneShotDisabled = true;
    if (!_scene.longAudioSource) return;
    _scene.longAudioSource->SetClip(clip);
    _scene.longAudioSource->Play();
}

// Undoes both steps of PlayEndOfLevel, the flag and the disabled source; with either left in place
// effects would stay silent. The music source is not touched.
void AudioManager::OnLevelStart() {
    _oneShotDisabled = false;
    if (_scene.shortAudioSourceInGame) _scene.shortAudioSourceInGame->SetEnabled(true);
}

AudioManager& CreateAudioManager(Engine::Scene& scene, const std::filesystem::path& soundsFolder,
                                 std::shared_ptr<const Engine::IO::PreferenceStore> preferences) {
    Engine::GameObject& object = scene.CreateObject("AudioManager");
    // The store goes in through the constructor because Awake reads it.
    auto& manager = object.AddComponent<AudioManager>(std::move(preferences));
    const auto addSource = [&](const char* name) -> Engine::AudioSource& {
        return scene.CreateObject(name, &object.GetTransform()).AddComponent<Engine::AudioSource>();
    };
    const auto load = [&](const char* file) { return Engine::AudioClip::Load(soundsFolder / file); };

    // The click's clip is set once here, as PlayButtonClick only calls Play; the other two sources
    // get their clip with each sound.
    Engine::AudioSource& ui = addSource("UIAudioSource");
    ui.SetClip(load("ButtonClick.wav"));
    manager.SetSceneValues({
        .uiAudioSource = ui,
        .shortAudioSourceInGame = addSource("ShortAudioSourceInGame"),
        .longAudioSource = addSource("LongAudioSource"),
        .killClip = load("Kill.wav"),
        .damageClip = load("Damage.wav"),
        .winClip = load("Win.wav"),
        .loseClip = load("Lose.wav"),
    });
    return manager;
}

} // namespace Game::Main
