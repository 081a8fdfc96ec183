/*
 * Formats health through std::to_chars, whose output does not depend on the locale.
 */
#include "game/GeneralComponents/HealthText.h"

#include <array>
#include <charconv>

namespace Game::GeneralComponents {

std::string HealthText(float value) {
    // Far longer than any shortest-form float, so the conversion cannot run out of room.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

} // namespace Game::GeneralComponents
