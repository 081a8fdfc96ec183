/*
 * Builds the CoinManager and connects it to the labels, the offers popup, the player record and
 * the coin effect. SetContext has to come before Construct, which refuses to run without a record
 * and does nothing but warn on a second call.
 */
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Game::CurrencySystem {

void CoinSystemBehaviour::SetLabels(Engine::Serialization::InterfaceRef<ICoinLabel> gemsLabel,
                                    Engine::Serialization::InterfaceRef<ICoinLabel> goldCoinLabel,
                                    Engine::Serialization::InterfaceRef<ICoinLabel> silverCoinLabel) {
    _gemsLabel = std::move(gemsLabel);
    _goldCoinLabel = std::move(goldCoinLabel);
    _silverCoinLabel = std::move(silverCoinLabel);
}

void CoinSystemBehaviour::Construct() {
    if (!_gameData) {
        Engine::Log::Error("Coins: Construct was called before the player record was set; no coin manager was built.");
        return;
    }
    if (_coinManager) {
        // Others already hold this manager; a second one would leave them on a dead object.
        Engine::Log::Warning("Coins: Construct was called again; the coin manager already built is kept.");
        return;
    }
    ICoinOffersPopup* popup = GetScene().FindObjectOfType<ICoinOffersPopup>(true);
    // The reference is built from a Component, so the interface pointer is cast across to it; a
    // popup that was not found stays null through the cast.
    _iapCoinOffersPopup = Engine::Serialization::InterfaceRef<ICoinOffersPopup>(dynamic_cast<Engine::Component*>(popup));
    _coinManager = std::make_unique<CoinManager>(_gemsLabel, _goldCoinLabel, _silverCoinLabel, _iapCoinOffersPopup, *_gameData);
    _coinManager->Initialize();
    // The effect only borrows the pointer; the unique_ptr here keeps ownership.
    if (_coinObjectManager2D) _coinObjectManager2D->SetCoinManager(_coinManager.get());
}

} // namespace Game::CurrencySystem
