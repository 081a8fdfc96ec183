#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine::Services {

/// Why a step of the store's in-app review failed.
enum class ReviewErrorCode {
    NoError,
    PlayStoreNotFound,     // no store app to review in
    ErrorRequestingFlow,   // the store could not prepare a review
    ErrorLaunchingFlow,    // the prepared review could not be shown
    InvalidReviewInfo,     // a launch was given information no request returned
};

/// What a successful request returns, to be handed to one launch.
struct ReviewInfo {
    std::uint64_t token = 0;
    bool operator==(const ReviewInfo&) const = default;
};

/// The store's in-app review: request a review flow, then launch it with what the request returned.
/// Each answer comes once, on the main thread, never inside the call that asked.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    /// Prepares a review; `onDone` receives NoError with the information, or an error and none.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) = 0;
    /// Shows the prepared review; `onDone` receives how it went.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) = 0;
};

/// The code's name, for log lines ("ErrorRequestingFlow", ...).
std::string_view ToString(ReviewErrorCode code);

} // namespace Engine::Services
