/*
 * Converts between the 16 bytes of an identity and its one 36-character spelling, and hashes those
 * bytes. Reading places the hyphens by character position and writing places them by byte index,
 * so a change of grouping must be made in both.
 */
#include "engine/serialization/Guid.h"

namespace Engine::Serialization {
namespace {

constexpr std::size_t kTextLength = 36;

bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1; // upper case included: file names are built from the lower-case form
}

} // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kTextLength) return std::nullopt;
    Guid guid;
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int digit = HexDigit(text[i]);
        if (digit < 0) return std::nullopt;
        auto& byte = guid._bytes[nibble / 2];
        // The first digit of a pair overwrites the byte with its high half and the second is
        // merged into the low half: "a7" gives 0xa0, then 0xa7.
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? digit << 4 : byte | digit);
        ++nibble;
    }
    return guid;
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(kTextLength);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kDigits[_bytes[i] >> 4]);
        text.push_back(kDigits[_bytes[i] & 0x0f]);
    }
    return text;
}

std::size_t Guid::Hash() const {
    std::size_t hash = 14695981039346656037ull; // FNV-1a
    for (std::uint8_t byte : _bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

} // namespace Engine::Serialization
