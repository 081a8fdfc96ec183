#pragma once
#include <functional>
#include <string_view>

namespace Engine::Services {

/// What the services' dependency check found.
enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Updating, PermissionDenied, Other };

/// Checks that the libraries the remote-configuration and crash-reporting services need are
/// present, fixing what it can.
class IDependencyCheck {
public:
    virtual ~IDependencyCheck() = default;

    /// Starts the check; `onComplete` receives its outcome on the main thread in a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) = 0;
};

/// The enumerator's own name ("Available", "Missing", ...).
std::string_view ToString(DependencyStatus status);

} // namespace Engine::Services
