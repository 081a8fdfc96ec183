#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TimelineSystem/Timeline.h"

namespace Game::TimelineSystem {

/// The scene's list of every age, in order: an age's index in it is the player record's
/// CurrentTimeline. Authored with the scene and never changed while the game runs.
class TimelineManager : public Engine::Component {
public:
    const std::vector<Engine::Ref<Timeline>>& Timelines() const { return _timelines; }

    static void Describe(Engine::Serialization::TypeBuilder<TimelineManager>& type) {
        type.Field("_timelines", &TimelineManager::_timelines);
    }

private:
    std::vector<Engine::Ref<Timeline>> _timelines;
};

} // namespace Game::TimelineSystem
