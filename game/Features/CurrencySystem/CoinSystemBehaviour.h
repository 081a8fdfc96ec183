#pragma once
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/CurrencySystem/ICoinLabel.h"
#include "game/Features/CurrencySystem/ICoinManagerUser.h"
#include "game/Features/CurrencySystem/ICoinOffersPopup.h"
#include "game/Features/DB/Local/GameData.h"
#include "game/Features/Main/IFeatureSystem.h"

namespace Game::CurrencySystem {

/// The scene component that owns the run's one CoinManager; every other feature reaches the
/// balances through GetCoinManager(). Start-up hands it the player record, then calls Construct.
class CoinSystemBehaviour : public Engine::Component, public Main::IFeatureSystem {
public:
    /// The player record the manager will read and write; owned by LocalDB.
    void SetContext(DB::GameData* gameData) { _gameData = gameData; }
    /// Finds the coin offers popup (inactive objects too), builds the manager over the record and
    /// the labels, shows the balances without animation and hands the manager to the coin effect.
    void Construct() override;
    /// Nothing to release: the manager subscribes to nothing and lives as long as the scene.
    void Dispose() override {}

    /// Code-built scenes set the references a document would: the gem, gold and silver labels.
    void SetLabels(Engine::Serialization::InterfaceRef<ICoinLabel> gemsLabel,
                   Engine::Serialization::InterfaceRef<ICoinLabel> goldCoinLabel,
                   Engine::Serialization::InterfaceRef<ICoinLabel> silverCoinLabel);
    /// The floating coin effect that Construct hands the manager to.
    void SetCoinEffect(Engine::Serialization::InterfaceRef<ICoinManagerUser> coinObjectManager2D) {
        _coinObjectManager2D = std::move(coinObjectManager2D);
    }

    /// The manager built by Construct; null before it.
    CoinManager* GetCoinManager() { return _coinManager.get(); }

    /// The scene references a designer sets: the three top-bar labels and the coin effect.
    static void Describe(Engine::Serialization::TypeBuilder<CoinSystemBehaviour>& type) {
        type.Field("_gemsLabel", &CoinSystemBehaviour::_gemsLabel);
        type.Field("_goldCoinLabel", &CoinSystemBehaviour::_goldCoinLabel);
        type.Field("_silverCoinLabel", &CoinSystemBehaviour::_silverCoinLabel);
        type.Field("_coinObjectManager2D", &CoinSystemBehaviour::_coinObjectManager2D);
    }

private:
    Engine::Serialization::InterfaceRef<ICoinLabel> _gemsLabel;
    Engine::Serialization::InterfaceRef<ICoinLabel> _goldCoinLabel;
    Engine::Serialization::InterfaceRef<ICoinLabel> _silverCoinLabel;
    Engine::Serialization::InterfaceRef<ICoinManagerUser> _coinObjectManager2D;
    Engine::Serialization::InterfaceRef<ICoinOffersPopup> _iapCoinOffersPopup;
    std::unique_ptr<CoinManager> _coinManager;
    DB::GameData* _gameData = nullptr;
};

} // namespace Game::CurrencySystem
