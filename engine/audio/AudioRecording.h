#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace Engine {

enum class AudioCueKind { Play, OneShot, Stop };

/// One thing a source was asked to do, as an AudioRecording keeps it. `source` is the source's
/// object name; `clip` and `volume` (the effective 0 to 1 level) are empty for a stop.
struct AudioCue {
    AudioCueKind kind = AudioCueKind::Play;
    std::string source;
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
    bool operator==(const AudioCue&) const = default;
};

/// Readable test failures.
void PrintTo(const AudioCue& cue, std::ostream* out);

/// While alive, records every sound the audio sources start, and every stop of a source that had
/// started something since its last stop, whether or not a sound device is open: tests assert
/// what was played instead of listening to it. Recordings nest; the innermost one gets the cues.
class AudioRecording {
public:
    AudioRecording();
    ~AudioRecording();
    AudioRecording(const AudioRecording&) = delete;
    AudioRecording& operator=(const AudioRecording&) = delete;

    const std::vector<AudioCue>& Cues() const { return _cues; }
    void Clear() { _cues.clear(); }

private:
    friend class AudioSource;
    /// Hands `cue` to the innermost open recording, if any.
    static void Record(AudioCue cue);

    std::vector<AudioCue> _cues;
    AudioRecording* _outer;
};

} // namespace Engine
