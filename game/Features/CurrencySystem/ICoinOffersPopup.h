#pragma once

namespace Game::CurrencySystem {

/// The coin offers popup as the currency model opens it when gold is short. The shop's coin
/// offers popup fills it.
class ICoinOffersPopup {
public:
    virtual ~ICoinOffersPopup() = default;
    /// The shortfall the popup shows.
    virtual void SetMissingAmount(int amount) = 0;
    virtual void Open() = 0;
};

} // namespace Game::CurrencySystem
