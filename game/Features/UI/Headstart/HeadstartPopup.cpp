/*
 * Offers energy for a rewarded video at the start of a level and keeps track of how large the
 * offer has grown. Bus events drive it: a level load sets the age, a level start may open the
 * popup, and a loss or win closes it and changes the amount for next time. Offer supplies the
 * tuning for the current age from a cached parse of the remote text. An open popup ends through
 * Close, whether by reward, countdown or level end.
 */
#include "game/Features/UI/Headstart/HeadstartPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/SceneReferences.h"
#include "game/Features/UI/Animations/PopupAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

#include <algorithm>
#include <cstdint>

using Game::CorvaneSDK::CorvaneSDK;
using Game::Main::BusSystem;

void HeadstartPopup::FindReferences() {
    Engine::Scene& scene = GetScene();
    Game::Main::FillFromScene(scene, _localDB, "HeadstartPopup", "_localDB");
    Game::Main::FillFromScene(scene, _energyManager, "HeadstartPopup", "_energyManager");
}

void HeadstartPopup::Initialize() {
    BusSystem::LevelLoad.Subscribe(this, &HeadstartPopup::OnLevelLoad);
    BusSystem::LevelStart.Subscribe(this, &HeadstartPopup::TryOpen);
    BusSystem::LevelLose.Subscribe(this, &HeadstartPopup::OnLevelLose);
    BusSystem::LevelWin.Subscribe(this, &HeadstartPopup::OnLevelWin);
    // The view starts hidden and is shown only by Open.
    if (auto* view = _view.Get()) Game::UISystem::SetActiveIfNeeded(view->GetGameObject(), false);
}

// Mirrors Initialize; a handler subscribed there has to be removed here too, or the bus would keep
// calling a disposed popup.
void HeadstartPopup::Dispose() {
    BusSystem::LevelLoad.Unsubscribe(this, &HeadstartPopup::OnLevelLoad);
    BusSystem::LevelStart.Unsubscribe(this, &HeadstartPopup::TryOpen);
    BusSystem::LevelLose.Unsubscribe(this, &HeadstartPopup::OnLevelLose);
    BusSystem::LevelWin.Unsubscribe(this, &HeadstartPopup::OnLevelWin);
}

std::optional<HeadstartOffer> HeadstartPopup::Offer() {
    const CorvaneSDK* sdk = CorvaneSDK::Instance();
    if (!sdk) return std::nullopt;
    const std::string& text = sdk->RemoteData().RewardedEnergyData;
    // The flag forces the first read, since the comparison alone would skip a text equal to the
    // initial _remoteText.
    if (!_remoteTextRead || text != _remoteText) {
        _remoteText = text;
        _remoteTextRead = true;
        // A new text may list other ages, so each missing age can be reported again.
        _agesWithoutOffer.clear();
        std::string problem;
        _offers = HeadstartOffer::Parse(text, problem);
        if (!_offers)
            Engine::Log::Warning("Head start: the remote RewardedEnergyData cannot be read (" + problem +
                                 "); no head start is offered.");
    }
    if (!_offers) return std::nullopt;
    const int age = _currentTimelineIndex;
    // With three entries, ages 0 to 2 have an offer; age 3, or the initial -1 before any level
    // load, falls through to the warning.
    if (age >= 0 && age < static_cast<int>(_offers->size())) return (*_offers)[static_cast<std::size_t>(age)];
    if (std::find(_agesWithoutOffer.begin(), _agesWithoutOffer.end(), age) == _agesWithoutOffer.end()) {
        _agesWithoutOffer.push_back(age);
        Engine::Log::Warning("Head start: the remote RewardedEnergyData has no entry for age " + std::to_string(age) +
                             " (it has " + std::to_string(_offers->size()) + "); no head start is offered in it.");
    }
    return std::nullopt;
}

// An unset amount counts as the minimum. A stored one is pulled into the current range, as the
// remote text may have changed since: 10 becomes 6 when the new range is 2 to 6.
int HeadstartPopup::CurrentAmount(const HeadstartOffer& offer) const {
    return std::clamp(_currentAmount.value_or(offer.min), offer.min, offer.max);
}

void HeadstartPopup::OnLevelLoad(int timelineIndex, int) {
    // Loading a level of the same age keeps the amount that losses have built up.
    if (timelineIndex == _currentTimelineIndex) return;
    _currentTimelineIndex = timelineIndex;
    _currentAmount.reset();
}

void HeadstartPopup::TryOpen() {
    const std::optional<HeadstartOffer> offer = Offer();
    if (!offer) return;
    const Game::DB::LocalDB* localDB = _localDB.Get();
    const Game::DB::GameData* record = localDB ? localDB->GameData().get() : nullptr;
    if (!record || !record->TutorialPlayed) return;
    CorvaneSDK* sdk = CorvaneSDK::Instance();
    if (!sdk) return;
    // The request comes before the readiness test, so a level start that shows no offer has still
    // asked for a video.
    sdk->RequestRw();
    if (!sdk->IsRwReady()) return;
    Open(CurrentAmount(*offer));
}

void HeadstartPopup::OnLevelLose(bool) {
    Close();
    if (const auto offer = Offer()) {
        // The amount grows whether or not the offer was shown. With min 4, max 10 and increment 2,
        // losses give 6, 8, 10 and then stay at 10. The sum is made at 64 bits because two large
        // ints could overflow before the cap applies.
        const std::int64_t grown = std::int64_t{CurrentAmount(*offer)} + offer->incrementOnLose;
        _currentAmount = static_cast<int>(std::min<std::int64_t>(grown, offer->max));
    }
}

void HeadstartPopup::OnLevelWin() {
    Close();
    if (const auto offer = Offer()) _currentAmount = offer->min;
}

void HeadstartPopup::Open(int amount) {
    Engine::UI::RectTransform* view = _view.Get();
    if (!view) return;
    _isOpen = true;
    _video.SetOffered(true);
    // The reward pays this saved number, so it matches the text on the popup even if
    // _currentAmount changes.
    _offeredAmount = amount;
    if (auto* text = _amountText.Get()) text->SetText("+" + std::to_string(amount));
    auto& tweens = GetScene().System<Engine::Tweening::TweenManager>();
    tweens.KillByTarget(view->GetTransform()); // a closing still running would hide it again
    Game::UISystem::SetActiveIfNeeded(view->GetGameObject(), true);
    // Scale and alpha are reset on each opening, since the last closing left the view shrunk.
    view->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        // Callbacks hold references rather than raw pointers, as their objects may be destroyed
        // before a tween ends.
        const Engine::Ref<Engine::UI::ShineEffect> shine = _shineTweener;
        Game::UISystem::PopupAnimationUtility::LeftRightFade(*view, *group, Engine::Tweening::Ease::InSine, [shine] {
            if (auto* effect = shine.Get()) effect->Play();
        });
    }
    Engine::Tweening::Scale(view->GetTransform(), 1.0f, kShowDuration);
    // The fill runs evenly from 1 to 0 over _offerDuration, so at 8 seconds it stands at 0.5 after
    // 4, and its end closes the popup. Without a timer image there is no countdown, and the offer
    // stays until it is taken or the level ends.
    if (auto* timer = _timerImage.Get()) {
        timer->SetFillAmount(1.0f);
        const Engine::Ref<HeadstartPopup> self(*this);
        const Engine::Ref<Engine::UI::Image> image(*timer);
        Engine::Tweening::To<float>(
            tweens, [image] { return image ? image->FillAmount() : 0.0f; },
            [image](const float& amount) {
                if (auto* fill = image.Get()) fill->SetFillAmount(amount);
            },
            0.0f, _offerDuration)
            .SetEase(Engine::Tweening::Ease::Linear)
            .SetTarget(*timer)
            .OnComplete([self] {
                if (auto* popup = self.Get()) popup->Close();
            });
    }
}

void HeadstartPopup::OnClicked() {
    // The view can still be on screen while it shrinks away; the flag makes clicks in that time do
    // nothing.
    if (_isOpen) _video.Play(*this, [this] { OnRewarded(); });
}

void HeadstartPopup::OnRewarded() {
    if (auto* energy = _energyManager.Get()) energy->AddEnergy(_offeredAmount);
    Game::CorvaneSDK::TrapAnalytics::RvWatched_AddGear();
    Close();
}

void HeadstartPopup::StopTimer() {
    // The countdown tween has the timer image as its target, which is how it is found here without
    // a stored handle.
    if (auto* timer = _timerImage.Get()) GetScene().System<Engine::Tweening::TweenManager>().KillByTarget(*timer);
}

void HeadstartPopup::Close() {
    // Losses and wins call this even when no offer is open. Clearing the flag before the rest also
    // makes a nested call return at once.
    if (!_isOpen) return;
    _isOpen = false;
    _video.SetOffered(false);
    StopTimer();
    if (auto* shine = _shineTweener.Get()) shine->Stop();
    Engine::UI::RectTransform* view = _view.Get();
    if (!view) return;
    const Engine::Ref<Engine::GameObject> viewObject(view->GetGameObject());
    // The object is deactivated only after shrinking. Open kills tweens on this transform first,
    // so a quick reopening is not hidden by this callback.
    Engine::Tweening::Scale(view->GetTransform(), 0.0f, kShowDuration).OnComplete([viewObject] {
        if (auto* object = viewObject.Get()) Game::UISystem::SetActiveIfNeeded(*object, false);
    });
}

void HeadstartPopup::Describe(Engine::Serialization::TypeBuilder<HeadstartPopup>& type) {
    type.Field("_view", &HeadstartPopup::_view);
    type.Field("_canvasGroup", &HeadstartPopup::_canvasGroup);
    type.Field("_amountText", &HeadstartPopup::_amountText);
    type.Field("_timerImage", &HeadstartPopup::_timerImage);
    type.Field("_shineTweener", &HeadstartPopup::_shineTweener);
    type.Field("_offerDuration", &HeadstartPopup::_offerDuration).Above(0);
    type.Method("OnClicked", &HeadstartPopup::OnClicked);
}
