/*
 * Runs the store's review in two coroutines that share the stored review information and a
 * requesting flag. The request raises the flag, waits for the store's callback and keeps the
 * information; the launch waits for the flag to drop and uses that information once. Each callback
 * writes into a shared answer that the waiting coroutine polls.
 */
#include "game/Features/UI/Review/ReviewService.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/UI/Shop/PlatformStore.h"

#include <string>
#include <utility>

namespace Game::UISystem {

using Engine::Services::ReviewErrorCode;
using Engine::Services::ReviewInfo;

namespace {

void LogFailure(ReviewErrorCode code) {
    Engine::Log::Error("Google Review API: " + std::string(Engine::Services::ToString(code)));
}

} // namespace

void ReviewService::Awake() {
    // Without a platform store the client stays null: a request then warns and returns before
    // raising the flag, so a launch does not wait for it.
    if (const auto* store = GetScene().FindObjectOfType<Shop::PlatformStore>(true)) _reviewManager = store->ReviewService();
}

Engine::Task ReviewService::CreateRequestForAndroid(Engine::CancellationToken token) {
    if (!_reviewManager) {
        Engine::Log::Warning("ReviewService: there is no store review service; no review is asked for.");
        co_return;
    }
    const Engine::Ref<ReviewService> self(this);
    struct Answer {
        ReviewErrorCode code = ReviewErrorCode::NoError;
        std::optional<ReviewInfo> info;
    };
    // Shared with the callback, which may come after this routine was stopped; the wait reads it
    // through this frame (see PollablePredicate).
    auto answer = std::make_shared<std::optional<Answer>>();
    _requesting = true;
    _reviewManager->RequestReviewFlow([answer](ReviewErrorCode code, std::optional<ReviewInfo> info) {
        *answer = Answer{code, std::move(info)};
    });
    // The wait also ends when this component is gone, which is why self is tested before any
    // member is touched again.
    co_await GetTasks().WaitUntil([self, &answer] { return !self || answer->has_value(); }, token);
    if (!self) co_return;
    _requesting = false;
    const Answer& got = **answer;
    if (got.code != ReviewErrorCode::NoError || !got.info) {
        // A reply of NoError without information still counts as a failure and is logged as
        // InvalidReviewInfo.
        LogFailure(got.code == ReviewErrorCode::NoError ? ReviewErrorCode::InvalidReviewInfo : got.code);
        co_return;
    }
    _reviewInfo = got.info;
}

Engine::Task ReviewService::PromptReview(Engine::CancellationToken token) {
    const Engine::Ref<ReviewService> self(this);
    co_await GetTasks().WaitUntil([self] { return !self || !self->_requesting; }, token);
    // A failed first request leaves no information, and it has already logged its reason, so the
    // launch ends silently here.
    if (!self || !_reviewInfo || !_reviewManager) co_return;
    const ReviewInfo info = *_reviewInfo;
    auto answer = std::make_shared<std::optional<ReviewErrorCode>>();
    _reviewManager->LaunchReviewFlow(info, [answer](ReviewErrorCode code) { *answer = code; });
    co_await GetTasks().WaitUntil([self, &answer] { return !self || answer->has_value(); }, token);
    if (!self) co_return;
    // Dropped whether the launch succeeded or failed, so another review needs a new request.
    _reviewInfo.reset();
    if (**answer != ReviewErrorCode::NoError) LogFailure(**answer);
}

} // namespace Game::UISystem
