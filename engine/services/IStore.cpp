/*
 * Gives each purchase failure reason a fixed text that callers need not free.
 */
#include "engine/services/IStore.h"

namespace Engine::Services {

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    }
    // A value outside the enumerators falls through the switch to this placeholder.
    return "?";
}

} // namespace Engine::Services
