#pragma once
#include <cstdint>
#include <limits>
#include <optional>

namespace Engine::IO {

/// The value of a JSON number when it is an integer that fits in 32 signed bits, else nothing.
/// Works for both nlohmann::json and nlohmann::ordered_json; a value such as 2.0 or 4294967296
/// is not one, so a saved counter never wraps or loses its fraction silently.
template <typename Json>
std::optional<std::int32_t> JsonInt32(const Json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Positive integers are stored unsigned; reading them as signed would wrap the largest ones.
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

} // namespace Engine::IO
