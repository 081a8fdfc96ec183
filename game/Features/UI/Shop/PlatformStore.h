#pragma once
#include "engine/core/Component.h"
#include "engine/services/IReviewService.h"
#include "engine/services/IStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Shop {

/// The platform's store as the scene reaches it: purchases by product identifier with their
/// display prices, and the in-app review client. One per scene; the cards find it by type.
class PlatformStore final : public Engine::Component {
public:
    /// Either service may be null: then nothing is sold, or no review is asked for.
    PlatformStore(std::shared_ptr<Engine::Services::IStore> store,
                  std::shared_ptr<Engine::Services::IReviewService> reviewService)
        : _store(std::move(store)), _reviewService(std::move(reviewService)) {}

    /// The price `productId` is shown at, or nothing when the store does not sell it.
    std::optional<std::string> DisplayPrice(std::string_view productId) const;
    /// Buys `productId`: `onCompleted` or `onFailed` runs once, at a later frame, and only for this
    /// purchase. Without a store it fails at once.
    void Purchase(const std::string& productId, std::function<void()> onCompleted, std::function<void()> onFailed);

    const std::shared_ptr<Engine::Services::IReviewService>& ReviewService() const { return _reviewService; }

private:
    std::shared_ptr<Engine::Services::IStore> _store;
    std::shared_ptr<Engine::Services::IReviewService> _reviewService;
};

} // namespace Game::Shop
