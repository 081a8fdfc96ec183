#pragma once
#include "engine/services/Services.h"

#include <memory>

namespace Game::CorvaneSDK::Firebase {

/// Runs the services' dependency check once and, when everything is available, switches crash
/// reporting to report uncaught exceptions as fatal. Made with std::make_shared: an answer that
/// comes after the manager is gone is dropped.
class FirebaseManager : public std::enable_shared_from_this<FirebaseManager> {
public:
    explicit FirebaseManager(std::shared_ptr<const Engine::Services::Services> services)
        : _services(std::move(services)) {}

    /// Starts the check and returns at once; its answer arrives on the main thread.
    void Initialize();
    /// True once the check has ended, whatever its outcome.
    bool IsInitialized() const { return _isInitialized; }

private:
    void OnDependenciesChecked(Engine::Services::DependencyStatus status);

    std::shared_ptr<const Engine::Services::Services> _services;
    bool _isInitialized = false;
};

} // namespace Game::CorvaneSDK::Firebase
