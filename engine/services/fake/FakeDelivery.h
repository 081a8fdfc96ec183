#pragma once
#include "engine/services/MainThreadDispatcher.h"

#include <functional>
#include <utility>

namespace Engine::Services {

/// When a fake answers: after a number of frames, at the update point, or never.
struct FakeDelivery {
    int frames = 1;
    bool never = false;

    static FakeDelivery AfterFrames(int frames) { return FakeDelivery{frames, false}; }
    static FakeDelivery Never() { return FakeDelivery{0, true}; }

    /// Posts `action` on `dispatcher` at this delivery's time (or drops it for Never).
    void Schedule(MainThreadDispatcher& dispatcher, std::function<void()> action) const {
        if (!never) dispatcher.Post(std::move(action), frames);
    }
};

} // namespace Engine::Services
