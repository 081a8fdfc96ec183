/*
 * Holds a title and a callback for one confirmation. The two-argument Open stores both and then
 * calls the plain Open, which by itself shows the popup with whatever title and action were set
 * last.
 */
#include "game/Features/UI/GlobalPopups/ExchangePopup.h"

#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

namespace Game::UISystem {

void ExchangePopup::Open(const std::string& title, std::function<void()> onExchange) {
    _onExchange = std::move(onExchange);
    if (auto* text = _title.Get()) text->SetText(title);
    Open();
}

void ExchangePopup::Open() {
    _isOpen = true;
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void ExchangePopup::Close() {
    _isOpen = false;
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

// Close comes after the action, so an action that opens this same popup again finds it closed once
// it returns. With no action set, confirming just closes; calling Close directly never runs the
// action.
void ExchangePopup::Exchange() {
    if (_onExchange) _onExchange();
    Close();
}

void ExchangePopup::Describe(Engine::Serialization::TypeBuilder<ExchangePopup>& type) {
    type.Field("_background", &ExchangePopup::_background);
    type.Field("_view", &ExchangePopup::_view);
    type.Field("_title", &ExchangePopup::_title);
    type.Field("_openDuration", &ExchangePopup::_openDuration).Min(0);
    type.Field("_closeDuration", &ExchangePopup::_closeDuration).Min(0);
    type.Method("Exchange", &ExchangePopup::Exchange);
    type.Method("Close", &ExchangePopup::Close);
}

} // namespace Game::UISystem
