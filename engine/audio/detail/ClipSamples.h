#pragma once
// Inside the audio module only: the decoded samples of a clip, as the mixer holds them.
#include <SDL_mixer.h>

namespace Engine {

/// Owns one decoded chunk; freeing it also silences any channel still playing it.
struct ClipSamples {
    explicit ClipSamples(Mix_Chunk* decoded) : chunk(decoded) {}
    ~ClipSamples() { Mix_FreeChunk(chunk); }
    ClipSamples(const ClipSamples&) = delete;
    ClipSamples& operator=(const ClipSamples&) = delete;

    Mix_Chunk* chunk;
};

} // namespace Engine
