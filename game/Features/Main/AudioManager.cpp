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

void AudioManager::SetSceneValues(SceneValues values) {
    _uiAudioSource = values.uiAudioSource;
    _shortAudioSourceInGame = values.shortAudioSourceInGame;
    _longAudioSource = values.longAudioSource;
    _killClip = std::move(values.killClip);
    _damageClip = std::move(values.damageClip);
    _winClip = std::move(values.winClip);
    _loseClip = std::move(values.loseClip);
}

void AudioManager::Awake() {
    if (_instance && _instance.Get() != this)
        Engine::Destroy(GetGameObject());
    else
        _instance = this;
    AudioState = !_preferences || _preferences->GetInt(PlayerPrefsKeys::AudioState, 1) != 0;
    BusSystem::LevelStart.Subscribe(this, &AudioManager::OnLevelStart);
}

void AudioManager::OnDestroy() { BusSystem::LevelStart.Unsubscribe(this, &AudioManager::OnLevelStart); }

void AudioManager::PlayKill(float volume) { PlayOneShot(_killClip, volume); }
void AudioManager::PlayDamage(float volume) { PlayOneShot(_damageClip, volume); }
void AudioManager::PlayWin() { PlayEndOfLevel(_winClip); }
void AudioManager::PlayLose() { PlayEndOfLevel(_loseClip); }

void AudioManager::PlayButtonClick() {
    if (AudioState && _uiAudioSource) _uiAudioSource->Play();
}

void AudioManager::PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& clip, float volume) {
    if (AudioState && !_oneShotDisabled && _shortAudioSourceInGame) _shortAudioSourceInGame->PlayOneShot(clip, volume);
}

void AudioManager::PlayEndOfLevel(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (!AudioState) return;
    // The music stands alone: effects still sounding stop, and new ones wait for the next level.
    if (_shortAudioSourceInGame) _shortAudioSourceInGame->SetEnabled(false);
    _oneShotDisabled = true;
    if (!_longAudioSource) return;
    _longAudioSource->SetClip(clip);
    _longAudioSource->Play();
}

void AudioManager::OnLevelStart() {
    _oneShotDisabled = false;
    if (_shortAudioSourceInGame) _shortAudioSourceInGame->SetEnabled(true);
}

AudioManager& CreateAudioManager(Engine::Scene& scene, const std::filesystem::path& soundsFolder,
                                 std::shared_ptr<const Engine::IO::PreferenceStore> preferences) {
    Engine::GameObject& object = scene.CreateObject("AudioManager");
    auto& manager = object.AddComponent<AudioManager>(std::move(preferences));
    const auto addSource = [&](const char* name) -> Engine::AudioSource& {
        return scene.CreateObject(name, &object.GetTransform()).AddComponent<Engine::AudioSource>();
    };
    const auto load = [&](const char* file) { return Engine::AudioClip::Load(soundsFolder / file); };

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
