/*
 * Shows a popup whose button plays a rewarded video and pays out a stored callback. Opening
 * requests a video and the per-frame update keeps the button in step with availability; a reward
 * comes back through Grant, which closes the popup before paying.
 */
#include "game/Features/UI/Rewarded/RwPopup.h"

#include "game/Features/CorvaneSDK/CorvaneSDK.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

namespace Game::UISystem {

using CorvaneSDK::CorvaneSDK;

void RwPopup::Open(const std::string& title, std::function<void()> onRewarded) {
    if (auto* text = _title.Get()) text->SetText(title);
    _onRewarded = std::move(onRewarded);
    Open();
}

void RwPopup::Open() {
    _isOpen = true;
    _video.SetOffered(true);
    if (CorvaneSDK* sdk = CorvaneSDK::Instance()) sdk->RequestRw();
    _video.ShowButton(_watchButton.Get());
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void RwPopup::Update() {
    if (_isOpen) _video.ShowButton(_watchButton.Get());
}

// Withdrawing the offer does not cancel a video under way: its reward still reaches Grant while
// this component lives.
void RwPopup::Close() {
    _isOpen = false;
    _video.SetOffered(false);
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

void RwPopup::Watch() {
    // Redrawing right after a successful Play hides the button at once, as the offer is
    // unavailable while playing.
    if (_isOpen && _video.Play(*this, [this] { Grant(); })) _video.ShowButton(_watchButton.Get());
}

void RwPopup::Grant() {
    // Taking the callback out first means one opening pays at most once. Closing before calling it
    // lets a reward reopen this popup with a new callback without that being closed or
    // overwritten.
    const std::function<void()> reward = std::exchange(_onRewarded, nullptr);
    Close();
    if (reward) reward();
}

void RwPopup::Describe(Engine::Serialization::TypeBuilder<RwPopup>& type) {
    type.Field("_background", &RwPopup::_background);
    type.Field("_view", &RwPopup::_view);
    type.Field("_title", &RwPopup::_title);
    type.Field("_watchButton", &RwPopup::_watchButton);
    type.Field("_openDuration", &RwPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &RwPopup::_closeDuration).Min(0);
    type.Method("Watch", &RwPopup::Watch);
    type.Method("Close", &RwPopup::Close);
}

} // namespace Game::UISystem
