#pragma once
#include "engine/services/IDependencyCheck.h"
#include "engine/services/MainThreadDispatcher.h"

namespace Engine::Services {

/// The dependency check on the desktop: everything is present, answered in the next frame.
class DesktopDependencyCheck final : public IDependencyCheck {
public:
    explicit DesktopDependencyCheck(TaskScheduler& tasks) : _dispatcher(tasks) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override {
        _dispatcher.Post([onComplete = std::move(onComplete)] { onComplete(DependencyStatus::Available); });
    }

private:
    MainThreadDispatcher _dispatcher;
};

} // namespace Engine::Services
