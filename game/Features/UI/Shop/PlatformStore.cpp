/*
 * Passes price queries and purchases on to the platform's store and splits its single outcome into
 * a completed and a failed callback, either of which may be null.
 */
#include "game/Features/UI/Shop/PlatformStore.h"

#include "engine/core/Log.h"

namespace Game::Shop {

std::optional<std::string> PlatformStore::DisplayPrice(std::string_view productId) const {
    return _store ? _store->DisplayPrice(productId) : std::nullopt;
}

void PlatformStore::Purchase(const std::string& productId, std::function<void()> onCompleted,
                             std::function<void()> onFailed) {
    // Here onFailed runs before Purchase returns, so a caller must be ready for its answer before
    // it makes the call.
    if (!_store) {
        Engine::Log::Warning("Shop: there is no store; \"" + productId + "\" cannot be bought.");
        if (onFailed) onFailed();
        return;
    }
    // The identifier is captured by copy because the answer comes after this call, when the
    // caller's string may be gone.
    _store->Purchase(productId, [productId, onCompleted = std::move(onCompleted),
                                 onFailed = std::move(onFailed)](const Engine::Services::PurchaseOutcome& outcome) {
        if (outcome.completed) {
            if (onCompleted) onCompleted();
            return;
        }
        Engine::Log::Info("Shop: the purchase of \"" + productId + "\" did not complete (" +
                          std::string(Engine::Services::ToString(outcome.reason)) + ").");
        if (onFailed) onFailed();
    });
}

} // namespace Game::Shop
