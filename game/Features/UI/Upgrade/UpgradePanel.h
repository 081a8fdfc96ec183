#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TimelineSystem/TimelineManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Animations/SlideConfig.h"
#include "game/Features/UI/Upgrade/BaseCard.h"
#include "game/Features/UI/Upgrade/EnergyCard.h"
#include "game/Features/UI/Upgrade/Src/EnergyPanel.h"
#include "game/Features/UI/Upgrade/TrapCard.h"
#include "game/Features/UI/Upgrade/UpgradeRedDot.h"
#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"

namespace Game::UISystem {

/// The upgrade screen, left of the home screen: a card per trap of the level, the base's card, the
/// energy supply's card and the evolve button. Each level load and each gold change binds the
/// cards (and the level's card row) to new adapters of the level's traps, base and supply, from
/// the next frame, so a purchase in progress keeps its adapter. The adapters only read: the level
/// load alone puts things at their saved levels, so nothing bought in a level is undone by the
/// screen. The evolve button looks open while the gold covers the age's evolve price or a free
/// evolve is pending, whose coin price hides. The red dot on the upgrade tab shows while anything
/// on the screen can be bought. The screen slides with the tabs and hides in a level.
class UpgradePanel final : public Engine::Component {
public:
    using TrapAdapter = UpgradeSystem::UpgradableTrapBehaviour;

    /// Keeps the managers, subscribes to the menus', level's and gold's events, puts the screen
    /// left of the home screen at the first layout and shows or hides the evolve price.
    void Initialize(Features::TrapSystem::Src::TrapManager& trapManager, Features::BaseSystem::Src::BaseManager& baseManager,
                    CurrencySystem::CoinManager& coinManager, Features::EnergySystem::EnergyManager& energyManager);
    /// Unsubscribes, stops the pending work and lets the cards and the card row go.
    void Dispose();

    /// The evolve button: the ages' manager evolves to the next age.
    void EvolveAge();

    /// The adapters the cards hold: trap `index` of the level (null past the level's traps or
    /// before the first level data), the base's and the energy supply's.
    TrapAdapter* TrapUpgradable(int index) const;
    UpgradeSystem::UpgradableBaseBehaviour* BaseUpgradable() const { return _baseBehaviour.get(); }
    UpgradeSystem::UpgradableEnergyBehaviour* EnergyUpgradable() const { return _energyBehaviour.get(); }

    static void Describe(Engine::Serialization::TypeBuilder<UpgradePanel>& type);

protected:
    void OnDestroy() override;

private:
    void OnSendCurrentLevelData(LevelSystem::Level* level);
    void OnReturnMenu();
    void OnHomeOpen();
    void OnUpgradeOpen();
    void OnShopOpen();
    void OnLevelStart();
    void OnGoldChanged(int gold);

    /// Binds every card to adapters of the level now loaded, then refreshes the evolve look and the dot.
    void Rebuild();
    /// Each waits for the next frame and for its manager, then binds its cards.
    Engine::Task BuildTrapCards(Engine::CancellationToken token);
    Engine::Task BuildBaseCard(Engine::CancellationToken token);
    Engine::Task BuildEnergyCard(Engine::CancellationToken token);
    /// The evolve button's look for the gold there is now.
    void ShowEvolveLook();
    /// Shows the dot once the cards are bound, from the frame after it is asked for (a purchase
    /// has settled its levels by then).
    Engine::Task EvaluateRedDot(Engine::CancellationToken token);
    /// The evolve's coin price shows unless the evolve is free.
    void DisableEvolveCoin();
    bool SomethingToBuy() const;
    bool CanEvolve() const;
    /// The current age's evolve price; none without the ages' manager.
    std::optional<int> EvolvePrice() const;
    void ShowRedDot(bool shown);
    void FindReferences();
    void StopPendingWork();

    Engine::Ref<Engine::UI::RectTransform> _upgradePanel;
    Engine::Ref<Engine::UI::RectTransform> _canvasRectTransform;
    Engine::Ref<SlideConfig> _slideConfig;
    std::vector<Engine::Ref<TrapCard>> _trapCards;
    Engine::Ref<BaseCard> _baseCard;
    Engine::Ref<EnergyCard> _energyCard;
    Engine::Ref<Engine::UI::Image> evolveButton;
    Engine::Ref<Engine::UI::Sprite> evolveOpen;
    Engine::Ref<Engine::UI::Sprite> evolveClosed;
    Engine::Ref<Engine::UI::Image> evolveCoin;
    Engine::Ref<Engine::UI::Sprite> coinOpen;
    Engine::Ref<Engine::UI::Sprite> coinClosed;
    Engine::Ref<Engine::UI::Text> evolvePrice;
    // Found in the scene: they stand in other templates.
    Engine::Ref<::EnergyPanel> _energyPanel;
    Engine::Ref<DB::LocalDB> _db;
    Engine::Ref<TimelineSystem::TimelineManager> _timelineManager;
    Engine::Ref<UpgradeRedDot> _upgradeRedDot;

    Engine::Ref<Features::TrapSystem::Src::TrapManager> _trapManager;
    Engine::Ref<Features::BaseSystem::Src::BaseManager> _baseManager;
    CurrencySystem::CoinManager* _coinManager = nullptr; // the run's one, which outlives the screen
    Engine::Ref<Features::EnergySystem::EnergyManager> _energyManager;

    std::vector<std::shared_ptr<TrapAdapter>> _trapBehaviours;
    bool _trapsBound = false;
    bool _baseBound = false;
    bool _energyBound = false;
    std::shared_ptr<UpgradeSystem::UpgradableBaseBehaviour> _baseBehaviour;
    std::shared_ptr<UpgradeSystem::UpgradableEnergyBehaviour> _energyBehaviour;
    Engine::CancellationSource _binding;
    Engine::CancellationSource _redDot;
    Engine::UI::Connection _firstLayout;
    std::string _priceBuilder;
};

} // namespace Game::UISystem
