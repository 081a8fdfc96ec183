#pragma once
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Serialization {

/// A 128-bit identity of an authored document, written as 32 lower-case hexadecimal digits in
/// groups of 8, 4, 4, 4 and 12 joined by hyphens. Progress files are named after it, so only that
/// one spelling is accepted.
class Guid {
public:
    Guid() = default;

    /// The GUID written in `text`, or nothing when `text` is not exactly that form.
    static std::optional<Guid> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
    std::size_t Hash() const;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

/// Hashing for unordered containers keyed by Guid.
struct GuidHash {
    std::size_t operator()(const Guid& guid) const { return guid.Hash(); }
};

} // namespace Engine::Serialization
