#pragma once

namespace Game::CurrencySystem {

class CoinManager;

/// A scene piece that adds coins through the run's currency model and is handed it at start-up
/// (the floating coin effect).
class ICoinManagerUser {
public:
    virtual ~ICoinManagerUser() = default;
    virtual void SetCoinManager(CoinManager* coinManager) = 0;
};

} // namespace Game::CurrencySystem
