#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

struct ClipSamples;

/// A sound read from a WAV or OGG file, shared by every source that plays it. While the mixer is
/// closed (no sound device) a clip keeps only its name and plays as silence.
class AudioClip {
public:
    /// Reads `file`. A missing file, or one that is not a readable WAV or OGG, logs an error naming
    /// the file and answers null: whoever holds a null clip plays nothing.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file name without its extension ("Kill" for "sounds/Kill.wav").
    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }

private:
    friend class AudioDevice;
    AudioClip(std::filesystem::path file, std::unique_ptr<ClipSamples> samples);

    std::filesystem::path _file;
    std::string _name;
    std::unique_ptr<ClipSamples> _samples; // null while the mixer is closed
};

} // namespace Engine
