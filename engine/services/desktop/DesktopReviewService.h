#pragma once
#include "engine/services/IReviewService.h"
#include "engine/services/MainThreadDispatcher.h"

#include <cstdint>

namespace Engine::Services {

/// The store's in-app review on the desktop: a request is granted at the next frame, and a launch
/// with the information of the latest request notes in the log that the rating sheet was shown and
/// closed. A launch with any other information fails as InvalidReviewInfo.
class DesktopReviewService final : public IReviewService {
public:
    explicit DesktopReviewService(TaskScheduler& tasks) : _dispatcher(tasks) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) override;

private:
    MainThreadDispatcher _dispatcher;
    std::uint64_t _lastToken = 0;
};

} // namespace Engine::Services
