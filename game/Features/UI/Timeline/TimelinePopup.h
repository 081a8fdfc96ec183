#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/Features/TimelineSystem/Timeline.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/Timeline/AgeUI.h"

#include <cstdint>
#include <span>
#include <vector>

/// The ages popup: a strip of one card per age, a viewport wide each, rebuilt whenever the ages
/// are announced. On an evolve it slides from the age left to the new one while the black line
/// into the new age fills, then opens the home tab and brings its button back.
class TimelinePopup final : public Engine::Component {
public:
    /// Hears the ages' announcements and the showing of the view from now on, even while hidden;
    /// once, however often it is called (start-up binds it before the popup is ever shown).
    void Subscribe();
    void Unsubscribe();
    /// The evolve's slide to the next card, started without waiting for it.
    void Play();
    /// Fills the tab bar from the scene, inactive objects included.
    void FindReferences();

    static void Describe(Engine::Serialization::TypeBuilder<TimelinePopup>& type);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDestroy() override;

private:
    void OnDataChanged(std::span<Game::TimelineSystem::Timeline* const> timelines, int currentIndex);
    void OnTimelineShowed();
    void ClearOldItems();
    glm::vec2 CalculateTargetPosition(int cardIndex);
    bool IsValidIndex(int cardIndex) const { return !timelineItems.empty() && cardIndex >= 0; }
    void ForceRebuildLayout();
    static float EaseInOutSine(float t);
    float ViewportWidth();
    UILineRenderer* LineOf(int cardIndex) const;

    Engine::Task CenterTimeline(int cardIndex, float delay, float duration, Engine::CancellationToken token);
    Engine::Task PrepareForCentering(float delay, Engine::CancellationToken token);
    Engine::Task AnimateToPosition(glm::vec2 end, float duration, Engine::CancellationToken token);
    Engine::Task OnCenteringComplete(Engine::CancellationToken token);

    Engine::Ref<Game::UISystem::TabNavigatorPanel> tabNavigator;
    Engine::Ref<Engine::UI::RectTransform> content;
    Engine::Serialization::TemplateRef<AgeUI> timelineItemPrefab;
    std::vector<Engine::Ref<AgeUI>> timelineItems;
    Engine::Ref<Engine::UI::RectTransform> viewport;
    Engine::Ref<Engine::GameObject> button;
    std::int32_t index = 0;
    bool _subscribed = false;
    Engine::CancellationSource _centering;
};
