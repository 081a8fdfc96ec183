#pragma once
#include <cstdint>

namespace Engine {

/// A colour of four 8-bit channels (0 to 255 each), as tints are authored.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace Engine
