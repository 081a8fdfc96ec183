/*
 * Turns a sound file into a shared clip in two steps: a check of its leading bytes, which needs no
 * mixer, then loading through SDL_mixer if the device opens. A failure in either step is logged
 * and yields null, while a closed mixer still yields a clip, only without samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/detail/ClipSamples.h"
#include "engine/core/Log.h"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace Engine {
namespace {

/// Why `file` cannot be a clip, judged from its first bytes; empty when it looks like WAV or OGG.
/// Checked even without a mixer, so a bad asset is reported on every machine.
std::optional<std::string> HeaderProblem(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "the file is missing or cannot be read";
    std::array<char, 12> header{};
    in.read(header.data(), header.size());
    // Bytes 4 to 7 hold the RIFF size and are skipped; a file under 12 bytes cannot pass as WAV.
    const bool wav = in.gcount() == 12 && std::memcmp(header.data(), "RIFF", 4) == 0 &&
                     std::memcmp(header.data() + 8, "WAVE", 4) == 0;
    const bool ogg = in.gcount() >= 4 && std::memcmp(header.data(), "OggS", 4) == 0;
    if (!wav && !ogg) return "it is not a WAV or OGG file";
    return std::nullopt;
}

void ReportFailure(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("Failed to load sound file at " + file.string() + ": " + reason + ".");
}

} // namespace

// `_name` reads the member `_file`, not the moved-from parameter, so `_file` must stay declared
// first.
AudioClip::AudioClip(std::filesystem::path file, std::unique_ptr<ClipSamples> samples)
    : _file(std::move(file)), _name(_file.stem().string()), _samples(std::move(samples)) {}

// Defined here because the header only forward-declares ClipSamples, which unique_ptr needs
// complete to delete.
AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    if (const auto problem = HeaderProblem(file)) {
        ReportFailure(file, *problem);
        return nullptr;
    }
    std::unique_ptr<ClipSamples> samples;
    if (AudioDevice::Open()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            ReportFailure(file, Mix_GetError());
            return nullptr;
        }
        samples = std::make_unique<ClipSamples>(chunk);
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(file, std::move(samples)));
}

} // namespace Engine
