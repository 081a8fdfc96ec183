#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/ClipSamples.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr int kChannels = 32;   // enough for every overlapping effect of a busy wave
constexpr int kBufferFrames = 1024;

/// The mixer's state for the whole process; closed when the process ends.
struct Mixer {
    bool tried = false;
    bool open = false;
    std::vector<std::uint64_t> tickets; // per channel: the ticket of the sound it was last given
    std::uint64_t lastTicket = 0;

    ~Mixer() {
        if (!open) return;
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

bool Owns(const Mixer& mixer, const Voice& voice) {
    return mixer.open && voice.channel >= 0 && voice.channel < static_cast<int>(mixer.tickets.size()) &&
           mixer.tickets[static_cast<std::size_t>(voice.channel)] == voice.ticket;
}

} // namespace

bool AudioDevice::Open() {
    Mixer& mixer = TheMixer();
    if (mixer.tried) return mixer.open;
    mixer.tried = true;
    const auto refuse = [] {
        Log::Warning(std::string("Audio: the sound device could not be opened (") + SDL_GetError() +
                     "); the game goes on without sound.");
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return refuse();
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        const bool refused = refuse();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return refused;
    }
    Mix_Init(MIX_INIT_OGG); // without OGG support an OGG clip fails to load, naming its file
    mixer.tickets.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    mixer.open = true;
    return true;
}

Voice AudioDevice::Start(const AudioClip& clip, float volume, bool loop) {
    if (!Open() || !clip._samples) return {};
    Mixer& mixer = TheMixer();
    // Only this thread starts sounds, so a channel found idle here stays idle until it is used.
    int channel = -1;
    for (int i = 0; i < static_cast<int>(mixer.tickets.size()) && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    if (channel < 0) return {};
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel, clip._samples->chunk, loop ? -1 : 0) < 0) return {};
    const Voice voice{channel, ++mixer.lastTicket};
    mixer.tickets[static_cast<std::size_t>(channel)] = voice.ticket;
    return voice;
}

bool AudioDevice::IsSounding(const Voice& voice) {
    return Owns(TheMixer(), voice) && Mix_Playing(voice.channel) != 0;
}

void AudioDevice::Halt(const Voice& voice) {
    if (IsSounding(voice)) Mix_HaltChannel(voice.channel);
}

} // namespace Engine
