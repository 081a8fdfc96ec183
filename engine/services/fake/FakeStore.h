#pragma once
#include "engine/services/IStore.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Engine::Services {

/// A scriptable store: `prices` is its catalogue, and each purchase ends as `outcomes` says in
/// turn (then as `completesByDefault`), at its delivery. A purchase of an identifier outside the
/// catalogue fails as ProductUnavailable.
class FakeStore final : public IStore {
public:
    FakeStore(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    std::optional<std::string> DisplayPrice(std::string_view productId) const override {
        const auto found = prices.find(productId);
        return found == prices.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone) override {
        _journal->Record("Store.Purchase " + productId);
        purchases.push_back(productId);
        PurchaseOutcome outcome{completesByDefault, PurchaseFailureReason::PaymentDeclined};
        if (!outcomes.empty()) {
            outcome = outcomes.front();
            outcomes.pop_front();
        }
        if (!prices.contains(productId)) outcome = {false, PurchaseFailureReason::ProductUnavailable};
        purchaseDelivery.Schedule(_dispatcher, [onDone = std::move(onDone), outcome] { onDone(outcome); });
    }

    std::map<std::string, std::string, std::less<>> prices;
    std::deque<PurchaseOutcome> outcomes;
    bool completesByDefault = true;
    FakeDelivery purchaseDelivery;
    /// The identifiers bought, in order.
    std::vector<std::string> purchases;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
