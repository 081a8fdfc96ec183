/*
 * Keeps the shop screen in step with the menu tabs and out of sight while a level runs, driven by
 * BusSystem events. Initialize finds the two transforms, subscribes five handlers and asks for the
 * first placement. Dispose takes back the same five, so an event added to one must be added to the
 * other.
 */
#include "game/Features/UI/Shop/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Tabs/ScreenSlide.h"

namespace Game::UISystem {

using Main::BusSystem;

void ShopPanel::Initialize() {
    // A reference already set is kept, and both must be settled before the first layout below,
    // which needs the two.
    if (!_shopPanel) _shopPanel = GetComponent<Engine::UI::RectTransform>();
    if (!_canvasRectTransform) _canvasRectTransform = CanvasRectAbove(GetGameObject());
    BusSystem::ReturnMenu.Subscribe(this, &ShopPanel::OnReturnMenu);
    BusSystem::HomeOpen.Subscribe(this, &ShopPanel::OnHomeOpen);
    BusSystem::UpgradeOpen.Subscribe(this, &ShopPanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Subscribe(this, &ShopPanel::OnShopOpen);
    BusSystem::LevelStart.Subscribe(this, &ShopPanel::OnLevelStart);
    if (_shopPanel && _canvasRectTransform)
        _firstLayout = PlaceAtFirstLayout(GetScene().System<Engine::UI::UISystem>(), *_shopPanel, *_canvasRectTransform,
                                          ScreenColumn::Shop);
}

void ShopPanel::Dispose() {
    BusSystem::ReturnMenu.Unsubscribe(this, &ShopPanel::OnReturnMenu);
    BusSystem::HomeOpen.Unsubscribe(this, &ShopPanel::OnHomeOpen);
    BusSystem::UpgradeOpen.Unsubscribe(this, &ShopPanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Unsubscribe(this, &ShopPanel::OnShopOpen);
    BusSystem::LevelStart.Unsubscribe(this, &ShopPanel::OnLevelStart);
}

// In the three slides the first column is this screen's own place and the second the screen being
// opened, so only the second differs.
void ShopPanel::OnHomeOpen() { SlideScreen(_shopPanel, _canvasRectTransform, _slideConfig, ScreenColumn::Shop, ScreenColumn::Home); }
void ShopPanel::OnUpgradeOpen() { SlideScreen(_shopPanel, _canvasRectTransform, _slideConfig, ScreenColumn::Shop, ScreenColumn::Upgrade); }
void ShopPanel::OnShopOpen() { SlideScreen(_shopPanel, _canvasRectTransform, _slideConfig, ScreenColumn::Shop, ScreenColumn::Shop); }
// Hiding does not unsubscribe, so OnReturnMenu can still show the panel again.
void ShopPanel::OnLevelStart() { SetActiveIfNeeded(GetGameObject(), false); }
void ShopPanel::OnReturnMenu() { SetActiveIfNeeded(GetGameObject(), true); }

} // namespace Game::UISystem
