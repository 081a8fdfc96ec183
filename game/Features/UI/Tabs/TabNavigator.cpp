/*
 * Turns tab presses into screen events and keeps the bar, its buttons and its title in step with
 * the game's state. A press repaints the three tabs, raises the screen's event on the bus and sets
 * the title; the screens themselves are not touched here. In the other direction, bus events for
 * level start, menu return and waves drive the fades, the button locks and the wave counter. The
 * handlers hear the bus from `Initialize` until `Dispose`.
 */
#include "game/Features/UI/Tabs/TabNavigator.h"

#include "engine/core/GameObject.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/UI/Animations/ConfigOrDefault.h"
#include "game/Features/UI/Animations/TabAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

#include <string>

namespace Game::UISystem {

using Main::BusSystem;

// Nothing here records that the handlers are already bound, so each call needs its own `Dispose`;
// a handler added here must also be removed there.
void TabNavigatorPanel::Initialize() {
    BusSystem::LevelStart.Subscribe(this, &TabNavigatorPanel::OnLevelStart);
    BusSystem::ReturnMenu.Subscribe(this, &TabNavigatorPanel::OnReturnMenu);
    BusSystem::OnlyAllowPreScriptedClicks.Subscribe(this, &TabNavigatorPanel::OnOnlyAllowPreScriptedClicks);
    BusSystem::AllowAnyClicks.Subscribe(this, &TabNavigatorPanel::OnAllowAnyClicks);
    BusSystem::WaveStart.Subscribe(this, &TabNavigatorPanel::OnWaveStart);
    BusSystem::WaveLoad.Subscribe(this, &TabNavigatorPanel::OnWaveLoad);
    // Just the home tab is painted; the other two keep the sprites they were set up with until the
    // first press.
    if (auto* home = _homeButtonPanel.Get()) home->SetSprite(_activeTabSprite.Get());
    SetTitle("Home");
}

void TabNavigatorPanel::Dispose() {
    BusSystem::LevelStart.Unsubscribe(this, &TabNavigatorPanel::OnLevelStart);
    BusSystem::ReturnMenu.Unsubscribe(this, &TabNavigatorPanel::OnReturnMenu);
    BusSystem::OnlyAllowPreScriptedClicks.Unsubscribe(this, &TabNavigatorPanel::OnOnlyAllowPreScriptedClicks);
    BusSystem::AllowAnyClicks.Unsubscribe(this, &TabNavigatorPanel::OnAllowAnyClicks);
    BusSystem::WaveStart.Unsubscribe(this, &TabNavigatorPanel::OnWaveStart);
    BusSystem::WaveLoad.Unsubscribe(this, &TabNavigatorPanel::OnWaveLoad);
}

// Compares by pointer and repaints all three tabs, so no record of the previous tab is needed. A
// null `selected` leaves every tab that is set with the inactive sprite.
void TabNavigatorPanel::ShowSelected(Engine::UI::Image* selected) {
    for (Engine::UI::Image* tab : {_upgradeButtonPanel.Get(), _homeButtonPanel.Get(), _shopButtonPanel.Get()})
        if (tab) tab->SetSprite(tab == selected ? _activeTabSprite.Get() : _inactiveTabSprite.Get());
}

void TabNavigatorPanel::SetTitle(const std::string& title) {
    if (auto* text = _tabTitle.Get()) text->SetText(title);
}

// The upgrade event is raised before the tutorial is asked anything, so the tutorial's next step
// comes after the request to open the screen. Both steps can run in one press if neither part has
// been played.
void TabNavigatorPanel::OpenUpgradePanel() {
    ShowSelected(_upgradeButtonPanel.Get());
    BusSystem::CallUpgradeOpen();
    SetTitle("Upgrade");
    // Each flag is read when its step comes: the first call may have changed the second.
    if (ITabTutorial* tutorial = _tutorialManager.Get(); tutorial && !tutorial->IsTutorialPlayed())
        tutorial->ContinuePlaying();
    if (ITabTutorial* tutorial = _tutorialManager.Get(); tutorial && !tutorial->IsEvolveTutorialPlayed())
        tutorial->ContinueEvolveTutorial();
}

void TabNavigatorPanel::OpenHomePanel() {
    ShowSelected(_homeButtonPanel.Get());
    BusSystem::CallHomeOpen();
    SetTitle("Home");
}

void TabNavigatorPanel::OpenShopPanel() {
    ShowSelected(_shopButtonPanel.Get());
    BusSystem::CallShopOpen();
    SetTitle("Shop");
}

// Without a rectangle the bar is this component's own object, so switching the bar off then
// switches off the component's object too.
Engine::GameObject& TabNavigatorPanel::Bar() const {
    return _tabNavigatorPanel ? _tabNavigatorPanel->GetGameObject() : GetGameObject();
}

void TabNavigatorPanel::OnLevelStart() {
    // A bar already switched off needs no second fade. It stays active until the fade ends, since
    // only the callback below switches it off.
    if (!Bar().ActiveSelf()) return;
    if (_canvasGroup && _tabNavigatorPanel) {
        // The callback holds the bar's object and not `this`, and tests it when the fade ends,
        // because the object may have been destroyed meanwhile.
        const Engine::Ref<Engine::GameObject> bar(Bar());
        TabAnimationUtility::FadeOutMoveDown(*_canvasGroup, *_tabNavigatorPanel,
                                             ConfigOrDefault(_fadeInMoveUpFadeOutConfig),
                                             [bar] {
                                                 if (auto* object = bar.Get()) SetActiveIfNeeded(*object, false);
                                             },
                                             true);
    }
    // Locked at once and not when the fade ends, so a tab can't be pressed while the bar is still
    // fading out.
    for (Engine::UI::Button* button : {_upgradeButton.Get(), _homeButton.Get(), _shopButton.Get()})
        if (button) button->SetInteractable(false);
    SetTitle("");
}

void TabNavigatorPanel::OnReturnMenu() {
    if (Bar().ActiveSelf()) return;
    // Switched on before the animation starts, so that the fade and the rise are visible.
    Bar().SetActive(true);
    if (_canvasGroup && _tabNavigatorPanel) {
        // Both are copied into the callback, which plays the downward half of the bounce once the
        // rise is over and so can't rely on this function's locals.
        const Engine::Ref<Engine::UI::RectTransform> rect(*_tabNavigatorPanel);
        const Engine::Ref<MoveConfig> bounce = _moveDownConfigForBounceEffect;
        TabAnimationUtility::FadeInMoveUp(*_canvasGroup, *_tabNavigatorPanel, ConfigOrDefault(_fadeInMoveUpFadeOutConfig),
                                          ConfigOrDefault(bounce),
                                          [rect, bounce] {
                                              if (auto* r = rect.Get())
                                                  TabAnimationUtility::MoveDown(*r, ConfigOrDefault(bounce));
                                          },
                                          true);
    }
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(true);
    // The upgrade tab is unlocked on each return that gets this far, home and shop only while the
    // flag allows it. The flag is read here and not when it changes, so the buttons follow it at
    // the next such return.
    if (_canSetInteractablity)
        for (Engine::UI::Button* button : {_homeButton.Get(), _shopButton.Get()})
            if (button) button->SetInteractable(true);
    SetTitle("Home");
}

// The two numbers come from separate events, so each event rewrites the whole title with the last
// known value of the other number.
void TabNavigatorPanel::SetWaveTitle() {
    SetTitle("Wave " + std::to_string(waveIndex) + "/" + std::to_string(waveCount));
}

void TabNavigatorPanel::OnWaveLoad(int index) {
    // The event's index counts from zero and the title from one: with a count of 5, index 1 gives
    // "Wave 2/5".
    waveIndex = index + 1;
    SetWaveTitle();
}

void TabNavigatorPanel::OnWaveStart(int count) {
    waveCount = count;
    SetWaveTitle();
}

// The tutorial is left out because `SetTutorialManager` supplies it at run time, and the wave
// numbers because the wave events do. The three open methods are registered by name, so renaming
// one means changing its string as well.
void TabNavigatorPanel::Describe(Engine::Serialization::TypeBuilder<TabNavigatorPanel>& type) {
    type.Field("_canvasGroup", &TabNavigatorPanel::_canvasGroup);
    type.Field("_tabNavigatorPanel", &TabNavigatorPanel::_tabNavigatorPanel);
    type.Field("_fadeInMoveUpFadeOutConfig", &TabNavigatorPanel::_fadeInMoveUpFadeOutConfig);
    type.Field("_moveDownConfigForBounceEffect", &TabNavigatorPanel::_moveDownConfigForBounceEffect);
    type.Field("_scaleUpMoveUpConfig", &TabNavigatorPanel::_scaleUpMoveUpConfig);
    type.Field("_scaleDownMoveDownConfig", &TabNavigatorPanel::_scaleDownMoveDownConfig);
    type.Field("_upgradeTab", &TabNavigatorPanel::_upgradeTab);
    type.Field("_homeTab", &TabNavigatorPanel::_homeTab);
    type.Field("_shopTab", &TabNavigatorPanel::_shopTab);
    type.Field("_upgradeButtonPanel", &TabNavigatorPanel::_upgradeButtonPanel);
    type.Field("_homeButtonPanel", &TabNavigatorPanel::_homeButtonPanel);
    type.Field("_shopButtonPanel", &TabNavigatorPanel::_shopButtonPanel);
    type.Field("_activeTabSprite", &TabNavigatorPanel::_activeTabSprite);
    type.Field("_inactiveTabSprite", &TabNavigatorPanel::_inactiveTabSprite);
    type.Field("_upgradeButton", &TabNavigatorPanel::_upgradeButton);
    type.Field("_homeButton", &TabNavigatorPanel::_homeButton);
    type.Field("_shopButton", &TabNavigatorPanel::_shopButton);
    type.Field("_tabTitle", &TabNavigatorPanel::_tabTitle);
    type.Field("_canSetInteractablity", &TabNavigatorPanel::_canSetInteractablity);
    type.Method("OpenUpgradePanel", &TabNavigatorPanel::OpenUpgradePanel);
    type.Method("OpenHomePanel", &TabNavigatorPanel::OpenHomePanel);
    type.Method("OpenShopPanel", &TabNavigatorPanel::OpenShopPanel);
}

} // namespace Game::UISystem
