#include "engine/services/desktop/DesktopStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Engine::Services {

DesktopStore::DesktopStore(TaskScheduler& tasks, std::vector<StoreProduct> catalogue) : _dispatcher(tasks) {
    for (StoreProduct& product : catalogue)
        if (!Find(product.id)) _catalogue.push_back(std::move(product));
}

const StoreProduct* DesktopStore::Find(std::string_view productId) const {
    const auto found = std::find_if(_catalogue.begin(), _catalogue.end(),
                                    [productId](const StoreProduct& product) { return product.id == productId; });
    return found == _catalogue.end() ? nullptr : &*found;
}

std::optional<std::string> DesktopStore::DisplayPrice(std::string_view productId) const {
    const StoreProduct* product = Find(productId);
    return product ? std::optional<std::string>(product->displayPrice) : std::nullopt;
}

void DesktopStore::Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone) {
    const StoreProduct* product = Find(productId);
    if (!product) {
        Finish(productId, std::move(onDone), {false, PurchaseFailureReason::ProductUnavailable});
        return;
    }
    if (_pending) {
        Finish(productId, std::move(onDone), {false, PurchaseFailureReason::ExistingPurchasePending});
        return;
    }
    if (!_decided.empty()) {
        const bool complete = _decided.front();
        _decided.pop_front();
        Finish(productId, std::move(onDone), {complete, PurchaseFailureReason::PaymentDeclined});
        return;
    }
    _pending = *product;
    _pendingDone = std::move(onDone);
    Log::Info("Store simulator: buying \"" + productId + "\" at " + product->displayPrice +
              " waits for the player's answer.");
}

void DesktopStore::Answer(bool buy) {
    if (!_pending) return;
    const std::string productId = std::exchange(_pending, std::nullopt)->id;
    Finish(productId, std::exchange(_pendingDone, nullptr), {buy, PurchaseFailureReason::UserCancelled});
}

void DesktopStore::DecideNext(bool complete) {
    if (_pending) {
        const std::string productId = std::exchange(_pending, std::nullopt)->id;
        Finish(productId, std::exchange(_pendingDone, nullptr), {complete, PurchaseFailureReason::PaymentDeclined});
        return;
    }
    _decided.push_back(complete);
}

void DesktopStore::Finish(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone,
                          PurchaseOutcome outcome) {
    if (outcome.completed)
        Log::Info("Store simulator: the purchase of \"" + productId + "\" completed.");
    else
        Log::Info("Store simulator: the purchase of \"" + productId + "\" failed (" +
                  std::string(ToString(outcome.reason)) + ").");
    if (onDone) _dispatcher.Post([onDone = std::move(onDone), outcome] { onDone(outcome); });
}

} // namespace Engine::Services
