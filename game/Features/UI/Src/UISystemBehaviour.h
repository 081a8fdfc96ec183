#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/Main/IFeatureSystem.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UI/Game/GamePanel.h"
#include "game/Features/UI/Home/HomePanel.h"
#include "game/Features/UI/Shop/ShopPanel.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/Upgrade/UpgradePanel.h"

namespace Game::UISystem {

/// The interface's entry point: start-up constructs it once, which initialises the top-level
/// panels in a fixed order (so on every event they share, the home panel answers first, then the
/// upgrade screen, the shop, the in-level panel and the tab bar last), and the scene's tear-down
/// disposes them in the same order.
class UISystemBehaviour final : public Engine::Component, public Main::IFeatureSystem {
public:
    /// Fills the references from the first object of each type in the scene, inactive ones
    /// included, as the scene's author would; a missing one is reported by its field name. The
    /// top bar's gold label becomes the coin system's, so the balance shows from the first frame.
    void FindReferences();

    void Construct() override;
    void Dispose() override;

private:
    Engine::Ref<Features::TrapSystem::Src::TrapManager> _trapManager;
    Engine::Ref<Features::BaseSystem::Src::BaseManager> _baseManager;
    Engine::Ref<HomePanel> _homePanel;
    Engine::Ref<UpgradePanel> _upgradePanel;
    Engine::Ref<ShopPanel> _shopPanel;
    Engine::Ref<GamePanel> _gamePanel;
    Engine::Ref<TabNavigatorPanel> _tabNavigatorPanel;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    Engine::Ref<Features::EnergySystem::EnergyManager> _energyManager;
};

} // namespace Game::UISystem
