#include "engine/services/desktop/DesktopSocialSdk.h"

#include "engine/core/Log.h"

namespace Engine::Services {

// The flag is set before the callback runs, so the callback already sees IsInitialized() as true.
// An empty callback is allowed.
void DesktopSocialSdk::Init(std::function<void()> onInitialized) {
    _dispatcher.Post([this, onInitialized = std::move(onInitialized)] {
        _initialized = true;
        if (onInitialized) onInitialized();
    });
}

void DesktopSocialSdk::ActivateApp() { Log::Info("Social SDK simulator: app activated."); }

} // namespace Engine::Services
