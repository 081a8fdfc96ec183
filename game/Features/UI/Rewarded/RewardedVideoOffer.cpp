/*
 * Decides whether a panel's rewarded video can be played and tracks it from the press to its
 * callback. The playing flag ties the parts together: Play raises it, either callback lowers it,
 * and availability depends on it.
 */
#include "game/Features/UI/Rewarded/RewardedVideoOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UISystem {

using CorvaneSDK::CorvaneSDK;

bool RewardedVideoOffer::IsAvailable() const {
    CorvaneSDK* sdk = CorvaneSDK::Instance();
    return _offered && !_playing && sdk && sdk->IsRwReady();
}

void RewardedVideoOffer::ShowButton(Engine::UI::Button* button) const {
    if (button) SetActiveIfNeeded(button->GetGameObject(), IsAvailable());
}

bool RewardedVideoOffer::Play(Engine::Component& owner, std::function<void()> onReward) {
    if (!IsAvailable()) return false;
    // Raised before the call, so a callback that arrives before ShowRw returns still has the last
    // word.
    _playing = true;
    // The offer lives inside its owner: while the owner lives, so does it.
    const Engine::Ref<Engine::Component> guard(owner);
    RewardedVideoOffer* offer = this;
    CorvaneSDK::Instance()->ShowRw(
        [guard, offer, onReward = std::move(onReward)] {
            if (!guard) return;
            // Lowered before the reward runs, so reward code already sees the offer as no longer
            // playing.
            offer->_playing = false;
            if (onReward) onReward();
        },
        [guard, offer] {
            if (guard) offer->_playing = false;
        });
    return true;
}

} // namespace Game::UISystem
