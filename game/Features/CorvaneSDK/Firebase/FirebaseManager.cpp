/*
 * Waits for the dependency check's answer and lets that status decide whether crash reporting is
 * reconfigured. Initialize hands over a callback holding only a weak reference, which leads to
 * OnDependenciesChecked while the manager lives.
 */
#include "game/Features/CorvaneSDK/Firebase/FirebaseManager.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/CurrentExceptionMessage.h"

namespace Game::CorvaneSDK::Firebase {

using Engine::Services::DependencyStatus;

void FirebaseManager::Initialize() {
    _services->dependencyCheck->CheckAndFixDependencies([self = weak_from_this()](DependencyStatus status) {
        if (const auto manager = self.lock()) manager->OnDependenciesChecked(status);
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all Firebase dependencies: " +
                           std::string(Engine::Services::ToString(status)));
    } else {
        // A throw from the crash reporting service is logged and goes no further, so the flag
        // below is still set.
        try {
            _services->crashReporting->SetReportUncaughtExceptionsAsFatal(true);
        } catch (...) {
            Engine::Log::Error("Firebase Manager: crash reporting was not switched to fatal reports: " +
                               CurrentExceptionMessage());
        }
    }
    _isInitialized = true;
}

} // namespace Game::CorvaneSDK::Firebase
