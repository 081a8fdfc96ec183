#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Animations/FadeInMoveUpFadeOutConfig.h"
#include "game/Features/UI/Animations/MoveConfig.h"
#include "game/Features/UI/Animations/ScaleMoveConfig.h"
#include "game/Features/UI/Tabs/ITabTutorial.h"

#include <cstdint>

namespace Game::UISystem {

/// The tab bar at the bottom of the menus: one tab per screen, each raising its screen's event
/// (every screen slides to its place for it), the open tab's name as the title, and during a
/// level the wave counter ("Wave 2/5"). The bar (the object of its rectangle, which may sit below
/// this component's, beside the title) fades out and goes when a level starts and comes back
/// with a bounce on the return to the menu. While the tutorial allows only its own clicks, the
/// return leaves the home and shop tabs locked; presses of the upgrade tab move the tutorial on.
class TabNavigatorPanel final : public Engine::Component {
public:
    void Initialize();
    void Dispose();
    void OpenUpgradePanel();
    void OpenHomePanel();
    void OpenShopPanel();
    void ScaleUpMoveUp(Engine::UI::RectTransform&) {}
    void ScaleDownMoveDown(Engine::UI::RectTransform&) {}

    /// The tutorial the upgrade tab moves on; none until the tutorial is there.
    void SetTutorialManager(Engine::Serialization::InterfaceRef<ITabTutorial> tutorial) { _tutorialManager = tutorial; }

    static void Describe(Engine::Serialization::TypeBuilder<TabNavigatorPanel>& type);

private:
    void OnLevelStart();
    void OnReturnMenu();
    void OnOnlyAllowPreScriptedClicks() { _canSetInteractablity = false; }
    void OnAllowAnyClicks() { _canSetInteractablity = true; }
    void OnWaveStart(int count);
    void OnWaveLoad(int index);
    void ShowSelected(Engine::UI::Image* selected);
    void SetTitle(const std::string& title);
    void SetWaveTitle();
    Engine::GameObject& Bar() const;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _tabNavigatorPanel;
    Engine::Ref<FadeInMoveUpFadeOutConfig> _fadeInMoveUpFadeOutConfig;
    Engine::Ref<MoveConfig> _moveDownConfigForBounceEffect;
    Engine::Ref<ScaleMoveConfig> _scaleUpMoveUpConfig;
    Engine::Ref<ScaleMoveConfig> _scaleDownMoveDownConfig;
    Engine::Ref<Engine::UI::RectTransform> _upgradeTab;
    Engine::Ref<Engine::UI::RectTransform> _homeTab;
    Engine::Ref<Engine::UI::RectTransform> _shopTab;
    Engine::Ref<Engine::UI::Image> _upgradeButtonPanel;
    Engine::Ref<Engine::UI::Image> _homeButtonPanel;
    Engine::Ref<Engine::UI::Image> _shopButtonPanel;
    Engine::Ref<Engine::UI::Sprite> _activeTabSprite;
    Engine::Ref<Engine::UI::Sprite> _inactiveTabSprite;
    Engine::Ref<Engine::UI::Button> _upgradeButton;
    Engine::Ref<Engine::UI::Button> _homeButton;
    Engine::Ref<Engine::UI::Button> _shopButton;
    Engine::Ref<Engine::UI::Text> _tabTitle;
    Engine::Serialization::InterfaceRef<ITabTutorial> _tutorialManager;
    bool _canSetInteractablity = true;
    std::int32_t waveCount = 0;
    std::int32_t waveIndex = 0;
};

} // namespace Game::UISystem
