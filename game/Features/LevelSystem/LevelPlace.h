#pragma once
#include <optional>
#include <vector>

namespace Game::TimelineSystem {
class Timeline;
class TimelineManager;
} // namespace Game::TimelineSystem

namespace Game::LevelSystem {

/// An age and a level within it, by index: what the record saves and LevelLoad carries.
struct LevelPlace {
    int timelineIndex = 0;
    int levelIndex = 0;
    bool operator==(const LevelPlace&) const = default;
};

/// The ages of `ages` in order, missing entries left out: the list a LevelPlace counts in.
std::vector<TimelineSystem::Timeline*> AuthoredAges(const TimelineSystem::TimelineManager& ages);

/// The authored place nearest to `wanted`: each index brought within its list (unlike the sparse
/// per-level tables of Main::NearestLevel, ages and their levels are counted from 0 without gaps).
/// Nothing when there are no ages, or the nearest age has no levels.
std::optional<LevelPlace> NearestPlace(const std::vector<TimelineSystem::Timeline*>& ages, LevelPlace wanted);

} // namespace Game::LevelSystem
