/*
 * Keeps the home screen in step with the bus: it slides when a tab opens, hides when a level
 * starts and comes back on the return to the menu. Initialize resolves the two rectangles,
 * subscribes and places the panel for its first layout; Dispose removes the same subscriptions.
 * The buttons only raise events, and the panel reacts to its own level start through the bus like
 * any other listener.
 */
#include "game/Features/UI/Home/HomePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Src/ActiveState.h"
#include "game/Features/UI/Tabs/ScreenSlide.h"

namespace Game::UISystem {

using Main::BusSystem;

void HomePanel::Initialize() {
    // References set in the scene data win; the lookups only fill in those left empty.
    if (!_homePanel) _homePanel = GetComponent<Engine::UI::RectTransform>();
    if (!_canvasRectTransform) _canvasRectTransform = CanvasRectAbove(GetGameObject());
    BusSystem::HomeOpen.Subscribe(this, &HomePanel::OnHomeOpen);
    BusSystem::ReturnMenu.Subscribe(this, &HomePanel::OnReturnMenu);
    BusSystem::UpgradeOpen.Subscribe(this, &HomePanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Subscribe(this, &HomePanel::OnShopOpen);
    BusSystem::LevelStart.Subscribe(this, &HomePanel::OnLevelStart);
    BusSystem::LevelLoad.Subscribe(this, &HomePanel::OnLevelLoad);
    if (_homePanel && _canvasRectTransform)
        _firstLayout = PlaceAtFirstLayout(GetScene().System<Engine::UI::UISystem>(), *_homePanel, *_canvasRectTransform,
                                          ScreenColumn::Home);
}

void HomePanel::Dispose() {
    BusSystem::ReturnMenu.Unsubscribe(this, &HomePanel::OnReturnMenu);
    BusSystem::HomeOpen.Unsubscribe(this, &HomePanel::OnHomeOpen);
    BusSystem::UpgradeOpen.Unsubscribe(this, &HomePanel::OnUpgradeOpen);
    BusSystem::ShopOpen.Unsubscribe(this, &HomePanel::OnShopOpen);
    BusSystem::LevelStart.Unsubscribe(this, &HomePanel::OnLevelStart);
    BusSystem::LevelLoad.Unsubscribe(this, &HomePanel::OnLevelLoad);
}

// The age is stored from 0 but reported from 1, so timeline 0 is sent as 1.
void HomePanel::StartLevel() {
    BusSystem::CallLevelStart();
    CorvaneSDK::TrapAnalytics::LevelStart(_currentTimelineIndex + 1);
}

void HomePanel::ShowTimeline() { BusSystem::CallShowTimeline(); }

// The three tab handlers differ only in the last argument, the screen being opened; the one before
// it is this panel's own column and stays Home.
void HomePanel::OnHomeOpen() { SlideScreen(_homePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Home, ScreenColumn::Home); }
void HomePanel::OnUpgradeOpen() { SlideScreen(_homePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Home, ScreenColumn::Upgrade); }
void HomePanel::OnShopOpen() { SlideScreen(_homePanel, _canvasRectTransform, _slideConfig, ScreenColumn::Home, ScreenColumn::Shop); }

// Hiding does not unsubscribe, so OnReturnMenu stays registered to show the panel again.
void HomePanel::OnLevelStart() { SetActiveIfNeeded(GetGameObject(), false); }
void HomePanel::OnReturnMenu() { SetActiveIfNeeded(GetGameObject(), true); }

// Only the timeline is kept, for the report in StartLevel; the level index is ignored.
void HomePanel::OnLevelLoad(int timelineIndex, int) { _currentTimelineIndex = timelineIndex; }

void HomePanel::Describe(Engine::Serialization::TypeBuilder<HomePanel>& type) {
    type.Field("_homePanel", &HomePanel::_homePanel);
    type.Field("_canvasRectTransform", &HomePanel::_canvasRectTransform);
    type.Field("_slideConfig", &HomePanel::_slideConfig);
    type.Method("StartLevel", &HomePanel::StartLevel);
    type.Method("ShowTimeline", &HomePanel::ShowTimeline);
}

} // namespace Game::UISystem
