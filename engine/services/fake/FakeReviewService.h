/*
 * Plays the review service from scripted fields: a call is journaled, its result is settled at
 * once, and the callback is handed to the matching delivery, which posts it or drops it.
 */
#pragma once
#include "engine/services/IReviewService.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>
#include <vector>

namespace Engine::Services {

/// A scriptable in-app review: how a request ends (`requestError`, NoError granting a fresh
/// information) and how a launch ends (`launchError`), each at its delivery.
class FakeReviewService final : public IReviewService {
public:
    FakeReviewService(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) override {
        // Record throws if this call was scripted to fail; then no number is issued and onDone is
        // not scheduled.
        _journal->Record("Review.RequestReviewFlow");
        // Copied now, so changing requestError later does not alter a request already under way.
        const ReviewErrorCode error = requestError;
        // The counter moves only on success: the first grant carries 1, a failure after it uses up
        // no number, and the next grant carries 2.
        const std::optional<ReviewInfo> info =
            error == ReviewErrorCode::NoError ? std::optional<ReviewInfo>(ReviewInfo{++_issued}) : std::nullopt;
        requestDelivery.Schedule(_dispatcher, [onDone = std::move(onDone), error, info] { onDone(error, info); });
    }
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) override {
        _journal->Record("Review.LaunchReviewFlow");
        // Noted even when launchError makes the launch end badly, but not when Record throws.
        launched.push_back(info);
        const ReviewErrorCode error = launchError;
        launchDelivery.Schedule(_dispatcher, [onDone = std::move(onDone), error] { onDone(error); });
    }

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    FakeDelivery requestDelivery;
    FakeDelivery launchDelivery;
    /// The information of every launch, in order.
    std::vector<ReviewInfo> launched;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
    std::uint64_t _issued = 0;
};

} // namespace Engine::Services
