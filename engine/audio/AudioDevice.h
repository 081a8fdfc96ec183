#pragma once
#include <cstdint>

namespace Engine {

class AudioClip;

/// One sound started on the mixer: the channel it plays on and the ticket that tells whether that
/// channel still plays this sound or has moved on to another. An empty voice plays nothing.
struct Voice {
    int channel = -1;
    std::uint64_t ticket = 0;
};

/// The process's one mixer device. It opens on first need; with SDL_AUDIODRIVER=dummy it runs
/// without a sound card. When it cannot open at all, one warning is logged and every sound is
/// silently dropped from then on. Main thread only.
class AudioDevice {
public:
    AudioDevice() = delete;

    /// Opens the mixer the first time it is asked; answers whether it is open.
    static bool Open();
    /// Starts `clip` on a free channel at `volume` (0 to 1), repeating when `loop`. Answers an
    /// empty voice when the mixer is closed, the clip holds no samples or every channel is busy.
    static Voice Start(const AudioClip& clip, float volume, bool loop);
    /// Whether `voice` is still sounding.
    static bool IsSounding(const Voice& voice);
    /// Silences `voice` if it still sounds; a finished or empty voice changes nothing.
    static void Halt(const Voice& voice);
};

} // namespace Engine
