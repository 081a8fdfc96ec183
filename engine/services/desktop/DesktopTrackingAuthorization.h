#pragma once
#include "engine/services/ITrackingAuthorization.h"
#include "engine/services/MainThreadDispatcher.h"

namespace Engine::Services {

/// The tracking prompt on the desktop: the player is taken to allow tracking, answered next frame.
class DesktopTrackingAuthorization final : public ITrackingAuthorization {
public:
    explicit DesktopTrackingAuthorization(TaskScheduler& tasks) : _dispatcher(tasks) {}

    void Request(std::function<void(TrackingAuthorizationStatus)> onAnswer) override {
        _dispatcher.Post([onAnswer = std::move(onAnswer)] { onAnswer(TrackingAuthorizationStatus::Authorized); });
    }

private:
    MainThreadDispatcher _dispatcher;
};

} // namespace Engine::Services
