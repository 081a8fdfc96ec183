#pragma once
#include "engine/services/IStore.h"
#include "engine/services/MainThreadDispatcher.h"

#include <deque>
#include <optional>
#include <vector>

namespace Engine::Services {

/// The store on the desktop: it sells the products of its catalogue at their display prices, and
/// no money changes hands. A purchase waits for an answer: the player's, from the confirm sheet
/// (DesktopStoreOverlay) drawn over `Pending()`, or one decided ahead by a script (`DecideNext`), which
/// answers it at the next frame. One purchase waits at a time; a second one fails at once as
/// ExistingPurchasePending, and an identifier outside the catalogue as ProductUnavailable.
class DesktopStore final : public IStore {
public:
    /// `catalogue` lists what is sold; a repeated identifier keeps its first price.
    DesktopStore(TaskScheduler& tasks, std::vector<StoreProduct> catalogue);

    std::optional<std::string> DisplayPrice(std::string_view productId) const override;
    void Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone) override;

    /// The product whose purchase waits for the player's answer, if one does.
    const std::optional<StoreProduct>& Pending() const { return _pending; }
    /// The player's answer to the waiting purchase: bought, or cancelled on the sheet. It reaches
    /// the buyer at the next frame. Nothing waits, nothing happens.
    void Answer(bool buy);
    /// How a purchase ends, decided ahead: it answers the waiting purchase, or else the next one to
    /// come (completed, or declined). Decisions queue, one per purchase.
    void DecideNext(bool complete);

private:
    const StoreProduct* Find(std::string_view productId) const;
    void Finish(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone,
                PurchaseOutcome outcome);

    MainThreadDispatcher _dispatcher;
    std::vector<StoreProduct> _catalogue;
    std::deque<bool> _decided;
    std::optional<StoreProduct> _pending;
    std::function<void(const PurchaseOutcome&)> _pendingDone;
};

} // namespace Engine::Services
