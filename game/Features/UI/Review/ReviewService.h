#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/services/IReviewService.h"

#include <memory>
#include <optional>

namespace Game::UISystem {

/// The glue to the store's in-app review: a request prepares a review, and a launch shows it with
/// what the request returned. Each failure is logged as "Google Review API: " and its code's name.
class ReviewService final : public Engine::Component {
public:
    /// Routine: asks for a review flow and keeps what it returns; stopped by `token`.
    Engine::Task CreateRequestForAndroid(Engine::CancellationToken token);
    /// Routine: waits for a request under way to end, then launches the review with its
    /// information and lets go of it; after a failed request it ends without a word more.
    Engine::Task PromptReview(Engine::CancellationToken token);

    /// Whether a request has returned information no launch has used yet.
    bool HasReviewInfo() const { return _reviewInfo.has_value(); }

    /// Nothing to author: the client comes from the scene.
    static void Describe(Engine::Serialization::TypeBuilder<ReviewService>&) {}

protected:
    /// Takes the review client of the scene's platform store.
    void Awake() override;

private:
    std::shared_ptr<Engine::Services::IReviewService> _reviewManager;
    std::optional<Engine::Services::ReviewInfo> _reviewInfo;
    bool _requesting = false;
};

} // namespace Game::UISystem
