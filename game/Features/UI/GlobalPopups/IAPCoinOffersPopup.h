#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/CurrencySystem/ICoinOffersPopup.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/GlobalPopups/CoinOfferPanel.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::UISystem {

/// "Missing Coins {0}": the coin packs offered when gold is short. Once the publisher services
/// are ready it reads the offered product identifiers (the remote IAPCoinOffersPopup, or the
/// authored one when that does not read), waits once for the shop's set-up to end, and makes a
/// panel for each card set up with an offered product, in the order of the offers. A completed
/// purchase adds the pack's gold without the multiplier, saves the record and closes the popup.
class IAPCoinOffersPopup final : public Engine::Component, public IGlobalPopup, public CurrencySystem::ICoinOffersPopup {
public:
    /// True once the panels have been made.
    bool IsInitialized = false;

    void SetMissingAmount(int amount) override;
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }

    /// Fills the references across templates: the player record and the coin system.
    void FindReferences();

    /// The panels made, in the order they show.
    const std::vector<Engine::Ref<CoinOfferPanel>>& Panels() const { return _coinOfferPanels; }

    static void Describe(Engine::Serialization::TypeBuilder<IAPCoinOffersPopup>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task SetUp();
    /// The offered identifiers of the live text, or of the authored one when it does not read.
    std::vector<std::string> ReadOffers() const;
    void AddPanels();
    /// A failed purchase leaves the popup as it is.
    void OnPurchaseCompleted(int amount);
    // The tutorial locks every button it does not lead to, and the panels made later with them.
    void OnOnlyAllowPreScriptedClicks() { SetPanelsPurchasable(false); }
    void OnAllowAnyClicks() { SetPanelsPurchasable(true); }
    void SetPanelsPurchasable(bool purchasable);

    Engine::Ref<DB::LocalDB> _localDB;
    const CorvaneSDK::Firebase::RemoteDataContainer* _rcData = nullptr;
    Engine::Ref<CorvaneSDK::Firebase::RemoteDataContainer> _authoredRemoteData;
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::Transform> _offersParent;
    Engine::Serialization::TemplateRef<CoinOfferPanel> _coinOfferPanelPrefab;
    Engine::Ref<Engine::UI::Text> _missingCoinAmountText;
    Engine::Ref<Engine::GameObject> _currencyFx;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    bool _isOpen = false;
    std::vector<std::string> _idList;
    std::vector<Engine::Ref<CoinOfferPanel>> _coinOfferPanels;
    bool _panelsPurchasable = true;
    Engine::CancellationSource _lifetime;
};

} // namespace Game::UISystem
