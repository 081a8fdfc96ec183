#pragma once
// Reading the arguments of script words: one spelling of numbers and switches for every word.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>

namespace App {

/// `text` as a T: `true`/`false`, a whole number (int, long), a finite number (float, double) or a
/// vector `x,y,z`; nothing when the text is not one, whole.
template <class T>
std::optional<T> ParseArgument(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        T value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const T value = static_cast<T>(std::strtod(text.c_str(), &end));
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    } else {
        static_assert(std::is_same_v<T, glm::vec3>, "a kind of argument the words do not read");
        glm::vec3 v;
        std::istringstream in(text);
        std::string part;
        for (int i = 0; i < 3; ++i) {
            if (!std::getline(in, part, ',')) return std::nullopt;
            const auto f = ParseArgument<float>(part);
            if (!f) return std::nullopt;
            v[i] = *f;
        }
        if (std::getline(in, part)) return std::nullopt;
        return v;
    }
}

/// The longest a script word runs the game: an hour of game time, in seconds and in frames of 1/60 s.
inline constexpr double kMaxScriptSeconds = 3600.0;
inline constexpr long kMaxScriptFrames = 216000;

/// `text` as a T from `lowest` to `highest`, both included; nothing otherwise.
template <class T>
std::optional<T> ParseBounded(const std::string& text, T lowest, T highest) {
    const auto value = ParseArgument<T>(text);
    if (!value || *value < lowest || *value > highest) return std::nullopt;
    return value;
}

/// A duration in seconds, from 0 to kMaxScriptSeconds.
inline std::optional<double> ParseSeconds(const std::string& text) { return ParseBounded(text, 0.0, kMaxScriptSeconds); }

/// Why ParseSeconds refused `text`.
inline std::string NotADuration(const std::string& text) {
    return "\"" + text + "\" is not a duration from 0 to " + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
           " seconds";
}

} // namespace App
