#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/UI/Animations/SlideConfig.h"

#include <cstdint>

namespace Game::UISystem {

/// The home screen: it slides with the tabs, hides while a level runs, and its play button
/// starts the loaded level and reports the start with the age's number.
class HomePanel final : public Engine::Component {
public:
    void Initialize();
    void Dispose();
    /// The play button: raises LevelStart, then reports the start of the current age.
    void StartLevel();
    /// The ages button: opens the ages view (raises ShowTimeline).
    void ShowTimeline();

    static void Describe(Engine::Serialization::TypeBuilder<HomePanel>& type);

private:
    void OnHomeOpen();
    void OnReturnMenu();
    void OnUpgradeOpen();
    void OnShopOpen();
    void OnLevelStart();
    void OnLevelLoad(int timelineIndex, int levelIndex);

    Engine::Ref<Engine::UI::RectTransform> _homePanel;
    Engine::Ref<Engine::UI::RectTransform> _canvasRectTransform;
    Engine::Ref<SlideConfig> _slideConfig;
    std::int32_t _currentTimelineIndex = 0;
    Engine::UI::Connection _firstLayout;
};

} // namespace Game::UISystem
