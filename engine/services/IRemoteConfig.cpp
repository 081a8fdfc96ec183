/*
 * Names the outcome of a fetch; a value outside the three enumerators gives "?" instead of
 * failing.
 */
#include "engine/services/IRemoteConfig.h"

namespace Engine::Services {

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    return "?";
}

} // namespace Engine::Services
