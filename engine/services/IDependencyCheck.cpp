/*
 * Names a dependency status through a switch without a default, so compilers that warn about
 * unhandled enumerators can point out a newly added one.
 */
#include "engine/services/IDependencyCheck.h"

namespace Engine::Services {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    case DependencyStatus::Updating: return "Updating";
    case DependencyStatus::PermissionDenied: return "PermissionDenied";
    case DependencyStatus::Other: return "Other";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

} // namespace Engine::Services
