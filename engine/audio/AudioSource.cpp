/*
 * Plays one main sound and any number of overlapping one-shots for a source, and stops them
 * together. Each start is recorded before the device is asked, so recordings are the same with or
 * without sound hardware. The voices kept here are checked against the device whenever the source
 * is asked what still sounds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecording.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace Engine {

// Read when a sound starts; one already sounding keeps its level.
void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::CanPlay(std::string_view operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("Audio: the audio source on \"" + Name() + "\" is disabled or inactive; " + std::string(operation) +
                 " plays nothing.");
    return false;
}

AudioSource::Sound AudioSource::StartSound(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Set even if the device returns an empty voice, so Stop still records its cue.
    _startedSinceStop = true;
    const Voice voice = AudioDevice::Start(*clip, volume, loop);
    // Keeping the clip beside its voice holds the samples alive while they play.
    return {voice, std::move(clip)};
}

void AudioSource::Play() {
    if (!_clip || !CanPlay("Play")) return;
    // Halting first frees the old sound's channel for the new one.
    AudioDevice::Halt(_played.voice);
    AudioRecording::Record({AudioCueKind::Play, Name(), _clip->Name(), _volume, _loop});
    _played = StartSound(_clip, _volume, _loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    // A volume of 0.5 with a scale of 3 gives 1.5, clamped to 1.
    const float volume = std::clamp(_volume * volumeScale, 0.0f, 1.0f);
    AudioRecording::Record({AudioCueKind::OneShot, Name(), clip->Name(), volume, false});
    // Dropping finished one-shots here keeps the list from growing and releases their clips.
    std::erase_if(_oneShots, [](const Sound& sound) { return !AudioDevice::IsSounding(sound.voice); });
    _oneShots.push_back(StartSound(std::move(clip), volume, false));
}

void AudioSource::Stop() {
    if (!_startedSinceStop) return;
    _startedSinceStop = false;
    AudioRecording::Record({AudioCueKind::Stop, Name(), {}, 0.0f, false});
    AudioDevice::Halt(_played.voice);
    _played = {};
    for (const Sound& sound : _oneShots) AudioDevice::Halt(sound.voice);
    _oneShots.clear();
}

// One-shots don't count here, though SoundingCount includes them.
bool AudioSource::IsPlaying() const { return AudioDevice::IsSounding(_played.voice); }

int AudioSource::SoundingCount() const {
    const auto sounding = [](const Sound& sound) { return AudioDevice::IsSounding(sound.voice); };
    return (sounding(_played) ? 1 : 0) + static_cast<int>(std::count_if(_oneShots.begin(), _oneShots.end(), sounding));
}

} // namespace Engine
