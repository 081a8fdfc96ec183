/*
 * Connects the screens to the game systems they show. FindReferences gathers the panels and
 * systems from the scene, Construct initializes the panels from them, and Dispose takes the panels
 * down again. Construct skips a panel whose reference is empty, so FindReferences has to come
 * first, and BuildInterface calls it after the templates are laid.
 */
#include "game/Features/UI/Src/UISystemBehaviour.h"

#include "engine/core/Log.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/TopBar/CoinLabel.h"

namespace Game::UISystem {

void UISystemBehaviour::FindReferences() {
    Engine::Scene& scene = GetScene();
    Main::FillFromScene(scene, _trapManager, "UISystemBehaviour", "_trapManager");
    Main::FillFromScene(scene, _baseManager, "UISystemBehaviour", "_baseManager");
    Main::FillFromScene(scene, _homePanel, "UISystemBehaviour", "_homePanel");
    Main::FillFromScene(scene, _upgradePanel, "UISystemBehaviour", "_upgradePanel");
    Main::FillFromScene(scene, _shopPanel, "UISystemBehaviour", "_shopPanel");
    Main::FillFromScene(scene, _gamePanel, "UISystemBehaviour", "_gamePanel");
    Main::FillFromScene(scene, _tabNavigatorPanel, "UISystemBehaviour", "_tabNavigatorPanel");
    Main::FillFromScene(scene, _coinSystemBehaviour, "UISystemBehaviour", "_coinSystemBehaviour");
    Main::FillFromScene(scene, _energyManager, "UISystemBehaviour", "_energyManager");
    // BuildInterface does not do this for the in-level panel as it does for the result panels, so
    // it happens here.
    if (auto* game = _gamePanel.Get()) game->FindReferences();
    Engine::Ref<CoinLabel> goldCoinLabel;
    Main::FillFromScene(scene, goldCoinLabel, "UISystemBehaviour", "the gold label");
    // Of the three labels only the second, the gold one, is given; the other two are left empty.
    if (auto* coins = _coinSystemBehaviour.Get())
        coins->SetLabels({}, Engine::Serialization::InterfaceRef<CurrencySystem::ICoinLabel>(goldCoinLabel.Get()), {});
}

void UISystemBehaviour::Construct() {
    if (auto* home = _homePanel.Get()) home->Initialize();
    if (auto* upgrade = _upgradePanel.Get()) {
        // Null both when the coin system is absent and when it gives no manager, so one test below
        // covers the two.
        auto* coins = _coinSystemBehaviour ? _coinSystemBehaviour->GetCoinManager() : nullptr;
        // The four are passed by reference, so each must exist. If one is absent, the other panels
        // are still set up.
        if (_trapManager && _baseManager && coins && _energyManager)
            upgrade->Initialize(*_trapManager, *_baseManager, *coins, *_energyManager);
        else
            Engine::Log::Error("UISystemBehaviour: the upgrade screen needs the traps, the base, the coins and the energy; it stays empty.");
    }
    if (auto* shop = _shopPanel.Get()) shop->Initialize();
    if (auto* game = _gamePanel.Get(); game && _trapManager) game->Initialize(*_trapManager);
    if (auto* tabs = _tabNavigatorPanel.Get()) tabs->Initialize();
}

void UISystemBehaviour::Dispose() {
    // The panels may be torn down in the same pass; their memory lasts until the pass ends.
    if (auto* home = _homePanel.Unchecked()) home->Dispose();
    // Construct may have left this screen uninitialized, and its Dispose is called all the same,
    // so it must cope with that.
    if (auto* upgrade = _upgradePanel.Unchecked()) upgrade->Dispose();
    if (auto* shop = _shopPanel.Unchecked()) shop->Dispose();
    if (auto* game = _gamePanel.Unchecked()) game->Dispose();
    if (auto* tabs = _tabNavigatorPanel.Unchecked()) tabs->Dispose();
}

} // namespace Game::UISystem
