/*
 * Turns review error codes into fixed text that lives as long as the program.
 */
#include "engine/services/IReviewService.h"

namespace Engine::Services {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::InvalidReviewInfo: return "InvalidReviewInfo";
    }
    // Reached only by a value that matches no enumerator, such as a bad cast.
    return "?";
}

} // namespace Engine::Services
