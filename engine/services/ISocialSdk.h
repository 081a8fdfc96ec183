#pragma once
#include <functional>

namespace Engine::Services {

/// The social network's SDK: only its start-up and the "app activated" report are used.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// Whether the SDK has finished initialising.
    virtual bool IsInitialized() const = 0;
    /// Starts initialising; `onInitialized` runs on the main thread in a later frame.
    virtual void Init(std::function<void()> onInitialized) = 0;
    /// Reports that the app was opened.
    virtual void ActivateApp() = 0;
};

} // namespace Engine::Services
