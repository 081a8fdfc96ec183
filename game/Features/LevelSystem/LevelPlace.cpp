/*
 * Drops empty ages, then clamps a requested age and level into the lists that remain.
 */
#include "game/Features/LevelSystem/LevelPlace.h"

#include <algorithm>

#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/TimelineSystem/TimelineManager.h"

namespace Game::LevelSystem {

std::vector<TimelineSystem::Timeline*> AuthoredAges(const TimelineSystem::TimelineManager& ages) {
    std::vector<TimelineSystem::Timeline*> authored;
    for (const auto& timeline : ages.Timelines())
        if (timeline) authored.push_back(timeline.Get());
    return authored;
}

std::optional<LevelPlace> NearestPlace(const std::vector<TimelineSystem::Timeline*>& ages, LevelPlace wanted) {
    // An empty list would give std::clamp an upper bound of -1, below its lower bound of 0, which
    // it does not allow.
    if (ages.empty()) return std::nullopt;
    const int age = std::clamp(wanted.timelineIndex, 0, static_cast<int>(ages.size()) - 1);
    // The age is settled first because its own list bounds the level: with three ages, the last
    // holding four levels, {5, 9} becomes {2, 3}.
    const auto& levels = ages[static_cast<std::size_t>(age)]->Levels;
    if (levels.empty()) return std::nullopt;
    return LevelPlace{age, std::clamp(wanted.levelIndex, 0, static_cast<int>(levels.size()) - 1)};
}

} // namespace Game::LevelSystem
