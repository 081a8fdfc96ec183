#pragma once
#include <string_view>

namespace Game::Main {

/// The names of the settings kept in the engine's preference store; each key is its field's name.
class PlayerPrefsKeys {
public:
    PlayerPrefsKeys() = delete;

    /// 1 sound on, 0 off; a missing key means on.
    static constexpr std::string_view AudioState = "AudioState";
    /// 1 vibration on, 0 off; a missing key means on.
    static constexpr std::string_view VibrationState = "VibrationState";
    /// How many starts the review prompt has counted; a missing key means 0.
    static constexpr std::string_view ReviewPrompt = "ReviewPrompt";
};

} // namespace Game::Main
