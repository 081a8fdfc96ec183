#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "tests/support/TemporaryDataFolder.h"

namespace Engine::Testing {

/// Writes `seconds` of a quiet 440 Hz tone to `file` as mono 16-bit 22050 Hz WAV: long enough that
/// a test never sees it end on its own.
inline void WriteTone(const std::filesystem::path& file, float seconds) {
    constexpr std::uint32_t kRate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.1 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / kRate);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A test that needs the mixer open: headless runs use SDL's dummy driver (set here unless the
/// environment names another), and a machine where even that fails skips the test.
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!AudioDevice::Open()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }

    IO::Testing::TemporaryDataFolder folder; // where the test writes its sound files
};

} // namespace Engine::Testing
