#pragma once
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

namespace Game::Main {

// Level indices come from saved files, which are outside input: stepping one past either end of
// the 32-bit range would be undefined, so each step says when there is no level to step to.

/// The level after `level`; none when `level` is the largest 32-bit index.
constexpr std::optional<std::int32_t> LevelAbove(std::int32_t level) {
    if (level == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return level + 1;
}

/// The level before `level`; none when `level` is the smallest 32-bit index.
constexpr std::optional<std::int32_t> LevelBelow(std::int32_t level) {
    if (level == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    return level - 1;
}

/// Whether `level` is the top one of a per-level table: there is no entry for the level after it.
/// Gaps are not bridged.
template <class Value>
bool IsTopLevel(const std::map<std::int32_t, Value>& table, std::int32_t level) {
    const auto above = LevelAbove(level);
    return !above || !table.contains(*above);
}

/// The level of `table` nearest to `level`, the lower of two as near; `level` itself when the
/// table has it or has no level at all.
template <class Value>
std::int32_t NearestLevel(const std::map<std::int32_t, Value>& table, std::int32_t level) {
    if (table.empty()) return level;
    const auto above = table.lower_bound(level);
    if (above == table.begin()) return above->first;
    const auto below = std::prev(above);
    if (above == table.end()) return below->first;
    // In 64 bits: the distance across the whole 32-bit range does not fit in 32.
    const std::int64_t up = std::int64_t{above->first} - level;
    const std::int64_t down = std::int64_t{level} - below->first;
    return up < down ? above->first : below->first;
}

} // namespace Game::Main
