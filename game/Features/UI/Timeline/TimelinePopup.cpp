/*
 * Builds the strip of age cards from the announced ages and moves it by shifting `content`
 * sideways. An announcement replaces the cards and sets `index`; showing the view fills the lines
 * and jumps to that index; `Play` runs a chain of tasks that wait, slide, open the home tab and
 * bring the button back. The tasks share `timelineItems` and `index` with the announcements, which
 * may change both between two waits, so cards are looked up afresh after a wait.
 */
#include "game/Features/UI/Timeline/TimelinePopup.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Layout.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Game::Main::BusSystem;
using Game::TimelineSystem::Timeline;

void TimelinePopup::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    BusSystem::SendTimelineData.Subscribe(this, &TimelinePopup::OnDataChanged);
    BusSystem::ShowTimeline.Subscribe(this, &TimelinePopup::OnTimelineShowed);
}

void TimelinePopup::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    BusSystem::SendTimelineData.Unsubscribe(this, &TimelinePopup::OnDataChanged);
    BusSystem::ShowTimeline.Unsubscribe(this, &TimelinePopup::OnTimelineShowed);
}

// Hiding the popup ends neither the subscriptions nor a slide; only here is the token cancelled
// that each wait of the slide takes.
void TimelinePopup::OnDestroy() {
    Unsubscribe();
    _centering.Cancel();
}

void TimelinePopup::FindReferences() { Game::Main::FillFromScene(GetScene(), tabNavigator, "TimelinePopup", "tabNavigator"); }

float TimelinePopup::ViewportWidth() { return viewport ? viewport->GetRect().Width() : 0.0f; }

// Returns null for an index outside the strip, so callers may pass `index - 1` even when `index`
// is 0.
UILineRenderer* TimelinePopup::LineOf(int cardIndex) const {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(timelineItems.size())) return nullptr;
    const AgeUI* card = timelineItems[static_cast<std::size_t>(cardIndex)].Get();
    return card ? card->LineBlack() : nullptr;
}

void TimelinePopup::ClearOldItems() {
    if (content) {
        // A copy of the child list, so that destroying children can't disturb the loop. Everything
        // under `content` goes, not just the cards in `timelineItems`.
        const std::vector<Engine::Transform*> children = content->GetTransform().Children();
        for (Engine::Transform* child : children) {
            // Hidden at once: the new cards take their places in this very frame.
            child->GetGameObject().SetActive(false);
            GetScene().Destroy(child->GetGameObject());
        }
    }
    timelineItems.clear();
}

// Old cards are cleared even if the content or the prefab is missing, which leaves an empty strip.
// A null age still gets a card, so that card numbers and age indices stay equal.
void TimelinePopup::OnDataChanged(std::span<Timeline* const> timelines, int currentIndex) {
    ClearOldItems();
    if (!content || !timelineItemPrefab) return;
    const float width = ViewportWidth();
    for (std::size_t i = 0; i < timelines.size(); ++i) {
        AgeUI& card = timelineItemPrefab.Instantiate(GetScene(), &content->GetTransform());
        if (timelines[i]) card.GetGameObject().SetName(timelines[i]->Name());
        Engine::UI::RectTransform& rect = Engine::UI::RectOf(card.GetGameObject());
        rect.SetWidth(width);
        // With a viewport 400 wide the cards stand at 0, 400, 800 and so on, matching the offsets
        // of `CalculateTargetPosition`.
        rect.SetAnchoredPositionX(width * static_cast<float>(i));
        timelineItems.emplace_back(card);
    }
    // A second pass, because a card's lines need the circle of the next card, which must exist by
    // then.
    for (std::size_t i = 0; i < timelines.size(); ++i) {
        AgeUI* next = i + 1 < timelineItems.size() ? timelineItems[i + 1].Get() : nullptr;
        if (timelines[i] && timelineItems[i])
            timelineItems[i]->Initialize(*timelines[i], static_cast<int>(i), currentIndex, next ? next->Circle() : nullptr);
    }
    // At index 3 the loop below fills the lines of cards 0 and 1; card 2's line, which leads into
    // age 3, is left for the slide to fill.
    index = currentIndex;
    // The lines into the ages before the current one are full; the one into it shows as authored.
    for (int card = 0; card <= index - 2; ++card)
        if (UILineRenderer* line = LineOf(card)) line->SetLineProgress(1.0f);
}

void TimelinePopup::OnTimelineShowed() {
    // Every card, the last one too: the line into an unlocked age is full.
    for (std::size_t i = 1; i < timelineItems.size(); ++i)
        if (const AgeUI* card = timelineItems[i].Get(); card && card->IsUnlocked)
            if (UILineRenderer* line = LineOf(static_cast<int>(i) - 1)) line->SetLineProgress(1.0f);
    if (content) content->SetAnchoredPosition(CalculateTargetPosition(index));
}

// The strip moves left to bring a card into view: with a viewport 400 wide, card 2 needs x = -800.
// The height is kept, and an empty strip gives card 0's place.
glm::vec2 TimelinePopup::CalculateTargetPosition(int cardIndex) {
    // Never past the strip's ends, whatever index the record gave.
    const int last = std::max(0, static_cast<int>(timelineItems.size()) - 1);
    const int shown = std::clamp(cardIndex, 0, last);
    const float y = content ? content->AnchoredPosition().y : 0.0f;
    return {-ViewportWidth() * static_cast<float>(shown), y};
}

void TimelinePopup::ForceRebuildLayout() {
    if (content) Engine::UI::ForceRebuildLayoutImmediate(*content);
}

// Maps 0 to 0, 0.25 to about 0.15, 0.5 to 0.5 and 1 to 1, so the slide starts and ends gently.
float TimelinePopup::EaseInOutSine(float t) { return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f; }

void TimelinePopup::Play() {
    if (auto* shown = button.Get()) shown->GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Kept before the wait, because an announcement during it may already move `index` on. Leaving
    // age 2, the target is card 3 either way.
    const int left = index;
    // Puts the strip on the age being left, so the slide starts there wherever the strip stood
    // before.
    OnTimelineShowed();
    CenterTimeline(left + 1, 1.0f, 0.45f, _centering.Token());
}

Engine::Task TimelinePopup::CenterTimeline(int cardIndex, float delay, float duration, Engine::CancellationToken token) {
    co_await PrepareForCentering(delay, token);
    if (!IsValidIndex(cardIndex)) co_return;
    // Past the last card the strip goes back to the first: with 5 cards, a target of 5 becomes 0.
    if (cardIndex >= static_cast<int>(timelineItems.size())) cardIndex = 0;
    ForceRebuildLayout();
    co_await AnimateToPosition(CalculateTargetPosition(cardIndex), duration, token);
    // Opened only after the slide has ended, about 1.45 seconds after `Play`; the button starts to
    // grow 0.23 seconds later.
    if (auto* tabs = tabNavigator.Get()) tabs->OpenHomePanel();
    co_await OnCenteringComplete(token);
}

// Ages announced during this wait have their cards in place before the caller checks the index and
// measures the target.
Engine::Task TimelinePopup::PrepareForCentering(float delay, Engine::CancellationToken token) {
    co_await GetTasks().EndOfFrame(token);
    co_await GetTasks().EndOfFrame(token);
    co_await GetTasks().Delay(delay, token);
}

Engine::Task TimelinePopup::AnimateToPosition(glm::vec2 end, float duration, Engine::CancellationToken token) {
    if (!content) co_return;
    const glm::vec2 start = content->AnchoredPosition();
    const int line = index - 1; // the card whose line leads into the current age
    // A duration of zero skips the loop, so there is no division by zero and the strip jumps
    // straight to the end.
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += GetTime().DeltaTime();
        const float eased = EaseInOutSine(std::clamp(elapsed / duration, 0.0f, 1.0f));
        content->SetAnchoredPosition(glm::mix(start, end, std::clamp(eased, 0.0f, 1.0f)));
        // The line is found again on each frame, since a rebuild between frames replaces the
        // cards.
        if (UILineRenderer* filling = LineOf(line)) filling->SetLineProgress(eased);
        co_await GetTasks().NextFrame(token);
        if (!content) co_return;
    }
    // Set exactly once more, so the resting place doesn't depend on the last frame's rounding.
    content->SetAnchoredPosition(end);
    if (UILineRenderer* filling = LineOf(line)) filling->SetLineProgress(1.0f);
}

Engine::Task TimelinePopup::OnCenteringComplete(Engine::CancellationToken token) {
    co_await GetTasks().Delay(0.23f, token);
    if (auto* shown = button.Get()) Engine::Tweening::Scale(shown->GetTransform(), 1.0f, 0.2f);
}

// `tabNavigator` is not registered, as `FindReferences` fills it from the scene.
void TimelinePopup::Describe(Engine::Serialization::TypeBuilder<TimelinePopup>& type) {
    type.Field("content", &TimelinePopup::content);
    type.Field("timelineItemPrefab", &TimelinePopup::timelineItemPrefab);
    type.Field("viewport", &TimelinePopup::viewport);
    type.Field("button", &TimelinePopup::button);
}
