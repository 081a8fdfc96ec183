#include "engine/services/desktop/DesktopReviewService.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine::Services {

void DesktopReviewService::RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) {
    const ReviewInfo info{++_lastToken};
    _dispatcher.Post([onDone = std::move(onDone), info] { onDone(ReviewErrorCode::NoError, info); });
}

void DesktopReviewService::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) {
    const bool known = info.token != 0 && info.token == _lastToken;
    if (known) Log::Info("Review simulator: the store's rating sheet was shown and closed.");
    _dispatcher.Post([onDone = std::move(onDone), known] {
        onDone(known ? ReviewErrorCode::NoError : ReviewErrorCode::InvalidReviewInfo);
    });
}

} // namespace Engine::Services
