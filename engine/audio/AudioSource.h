#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;

/// A component that plays sounds: its own clip (from the start, optionally looping) and any number
/// of overlapping one-shots. Disabling it, or deactivating or destroying its object, stops every
/// sound it started. A source asked to play while disabled or inactive logs a warning and plays
/// nothing; a missing clip plays nothing.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// The clip Play uses next; a sound already playing goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    /// Clamped to 0 to 1.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Plays the clip from its start, cutting off the previous Play (one-shots keep sounding).
    void Play();
    /// Plays `clip` once at the source's volume times `volumeScale`, over whatever is sounding.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Silences everything this source started.
    void Stop();

    /// Whether the clip started by Play still sounds (never while no sound device is open).
    bool IsPlaying() const;
    /// How many of this source's sounds still sound, its clip and its one-shots together.
    int SoundingCount() const;

protected:
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        Voice voice;
        std::shared_ptr<const AudioClip> clip; // kept while it may still sound
    };

    bool CanPlay(std::string_view operation) const;
    Sound StartSound(std::shared_ptr<const AudioClip> clip, float volume, bool loop);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    Sound _played;
    std::vector<Sound> _oneShots;
    bool _startedSinceStop = false;
};

} // namespace Engine
