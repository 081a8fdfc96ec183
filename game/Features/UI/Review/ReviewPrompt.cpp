/*
 * Counts qualifying starts in the preferences and opens a star-rating popup at the one start whose
 * count matches the remote setting. The start-up routine waits for the services, checks the
 * tutorial flag, then counts and decides. Star presses only record an index and redraw the row;
 * submitting reads that index and may start the two review routines. Those routines run on this
 * component's lifetime token, so destroying the prompt stops them.
 */
#include "game/Features/UI/Review/ReviewPrompt.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/Main/PlayerPrefsKeys.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

#include <algorithm>
#include <limits>

namespace Game::UISystem {

namespace {
// Ratings from this star index on are handed to the store's review.
constexpr std::int32_t kFirstReviewedStar = 3;
} // namespace

void ReviewPrompt::FindReferences() { Main::FillFromScene(GetScene(), _localDB, "ReviewPrompt", "_localDB"); }

void ReviewPrompt::Initialize() { CheckAtStart(); }

Engine::Task ReviewPrompt::CheckAtStart() {
    co_await GetTasks().WaitUntil([] { return CorvaneSDK::CorvaneSDK::IsReady(); }, _lifetime.Token());
    _rcData = &CorvaneSDK::CorvaneSDK::Instance()->RemoteData();
    const DB::LocalDB* localDB = _localDB.Get();
    // Leaving here skips the count as well, so starts before the tutorial is played do not bring
    // the prompt closer.
    if (!localDB || !localDB->GameData() || !localDB->GameData()->TutorialPlayed) co_return;
    if (CanRequestReview()) Open();
    ShowStars(-1);
}

bool ReviewPrompt::CanRequestReview() {
    // Read now and written at once, as the settings write theirs, so neither undoes the other.
    Engine::IO::PreferenceStore prefs = Engine::IO::PreferenceStore::OpenInDataFolder();
    // A missing entry reads as 0, making the first counted start 1. The sum is taken in 64 bits
    // because adding 1 to the largest 32-bit value would overflow.
    const std::int64_t counted = std::int64_t{prefs.GetInt(Main::PlayerPrefsKeys::ReviewPrompt, 0)} + 1;
    // A stored count at the top of the range stays there rather than wrapping round to a due one.
    _inAppReview = static_cast<std::int32_t>(std::min<std::int64_t>(counted, std::numeric_limits<std::int32_t>::max()));
    prefs.SetInt(Main::PlayerPrefsKeys::ReviewPrompt, _inAppReview);
    // Equality, not "at least", keeps later starts quiet: with a remote value of 3, a stored 2
    // becomes 3 and is due, while the next start counts 4 and is not.
    return _rcData && _inAppReview == _rcData->ShowReviewPrompt;
}

void ReviewPrompt::OnButtonClick(int buttonIndex) {
    _selectedButtonIndex = buttonIndex;
    ShowStars(buttonIndex);
}

void ReviewPrompt::ShowStars(int lastFilled) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        Engine::UI::Button* button = _buttons[i].Get();
        auto* image = button ? button->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
        if (!image) continue;
        // The sign test must come before the cast, since -1 as a size_t is huge and would fill
        // every star. With 2, indices 0, 1 and 2 are filled.
        const bool filled = lastFilled >= 0 && i <= static_cast<std::size_t>(lastFilled);
        image->SetSprite(filled ? _filledStar.Get() : _emptyStar.Get());
    }
}

void ReviewPrompt::OpenPrompt() {
    if (_selectedButtonIndex >= kFirstReviewedStar) {
        if (auto* review = _reviewService.Get()) {
            // The request goes first because the launch waits on the flag it raises. Neither is
            // awaited, so the popup closes without waiting for the store.
            review->CreateRequestForAndroid(_lifetime.Token());
            review->PromptReview(_lifetime.Token());
        }
    }
    Close();
}

void ReviewPrompt::Open() {
    _isOpen = true;
    if (_background && _popupView) StandardPopupAnimation::Open(*_background, *_popupView, _openDuration);
}

void ReviewPrompt::Close() {
    _isOpen = false;
    if (_background && _popupView) StandardPopupAnimation::Close(*_background, *_popupView, _closeDuration);
}

void ReviewPrompt::Describe(Engine::Serialization::TypeBuilder<ReviewPrompt>& type) {
    type.Field("_reviewService", &ReviewPrompt::_reviewService);
    type.Field("_background", &ReviewPrompt::_background);
    type.Field("_popupView", &ReviewPrompt::_popupView);
    type.Field("_openDuration", &ReviewPrompt::_openDuration).Min(0);
    type.Field("_closeDuration", &ReviewPrompt::_closeDuration).Min(0);
    type.Field("_buttons", &ReviewPrompt::_buttons);
    type.Field("_filledStar", &ReviewPrompt::_filledStar);
    type.Field("_emptyStar", &ReviewPrompt::_emptyStar);
    type.Method("OnButtonClick", &ReviewPrompt::OnButtonClick);
    type.Method("OpenPrompt", &ReviewPrompt::OpenPrompt);
    type.Method("Close", &ReviewPrompt::Close);
}

} // namespace Game::UISystem
