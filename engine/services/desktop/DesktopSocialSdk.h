#pragma once
#include "engine/services/ISocialSdk.h"
#include "engine/services/MainThreadDispatcher.h"

namespace Engine::Services {

/// The social SDK on the desktop: initialises in the next frame and notes activations in the log.
class DesktopSocialSdk final : public ISocialSdk {
public:
    explicit DesktopSocialSdk(TaskScheduler& tasks) : _dispatcher(tasks) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;

private:
    MainThreadDispatcher _dispatcher;
    bool _initialized = false;
};

} // namespace Engine::Services
