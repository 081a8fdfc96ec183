#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Services {

/// One product of the store's catalogue: its identifier and the price it is shown at.
struct StoreProduct {
    std::string id;
    std::string displayPrice;

    bool operator==(const StoreProduct&) const = default;
};

/// Why a purchase did not complete.
enum class PurchaseFailureReason {
    UserCancelled,           // the player said no on the store's sheet
    ProductUnavailable,      // the store does not sell this identifier
    ExistingPurchasePending, // another purchase is still waiting for its answer
    PaymentDeclined,         // the store refused the payment
};

/// How one purchase ended.
struct PurchaseOutcome {
    bool completed = false;
    PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled; // when not completed
};

/// The platform's store for real-money purchases. A purchase is answered once, on the main thread,
/// never inside the call that started it, and only to the callback of that purchase: two buyers
/// of the same product each hear of their own purchase alone.
class IStore {
public:
    virtual ~IStore() = default;

    /// The price `productId` is shown at, or nothing when the store does not sell it.
    virtual std::optional<std::string> DisplayPrice(std::string_view productId) const = 0;
    /// Buys `productId`; `onDone` receives the outcome.
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseOutcome&)> onDone) = 0;
};

/// The reason's name, for log lines ("UserCancelled", ...).
std::string_view ToString(PurchaseFailureReason reason);

} // namespace Engine::Services
