#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/UI/Animations/SlideConfig.h"

namespace Game::UISystem {

/// The shop screen's place among the menu screens: it slides with the tabs and hides while a
/// level runs.
class ShopPanel final : public Engine::Component {
public:
    void Initialize();
    void Dispose();

    static void Describe(Engine::Serialization::TypeBuilder<ShopPanel>& type) {
        type.Field("_shopPanel", &ShopPanel::_shopPanel);
        type.Field("_canvasRectTransform", &ShopPanel::_canvasRectTransform);
        type.Field("_slideConfig", &ShopPanel::_slideConfig);
    }

private:
    void OnReturnMenu();
    void OnHomeOpen();
    void OnUpgradeOpen();
    void OnShopOpen();
    void OnLevelStart();

    Engine::Ref<Engine::UI::RectTransform> _shopPanel;
    Engine::Ref<Engine::UI::RectTransform> _canvasRectTransform;
    Engine::Ref<SlideConfig> _slideConfig;
    Engine::UI::Connection _firstLayout;
};

} // namespace Game::UISystem
