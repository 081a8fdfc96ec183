#include "game/Features/UI/Upgrade/CardText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Game::UISystem {

std::string GeneralNumber(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "∞" : "-∞";
    // Fixed notation keeps large stats in digits; the shortest form reads back as the same float.
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    return std::string(buffer.data(), end);
}

std::string SecondsText(float seconds) {
    if (!std::isfinite(seconds)) return "∞s";
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds, std::chars_format::fixed, 2).ptr;
    return std::string(buffer.data(), end) + "s";
}

} // namespace Game::UISystem
