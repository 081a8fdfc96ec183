/*
 * Fills in a title and a message, shows them through the shared popup animation and runs a stored
 * action on close. Both overloads that take texts go through Show, which ends in the plain Open; a
 * positive wait then starts CloseAfter with the token of that opening. Open and Close each cancel
 * and replace the token source, so a wait lasts no longer than the opening it was started for.
 */
#include "game/Features/UI/GlobalPopups/InfoPopup.h"

#include "engine/async/TaskScheduler.h"
#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

#include <limits>

namespace Game::UISystem {

void InfoPopup::Show(const std::string& title, const std::string& context, std::function<void()> onClose) {
    // An action still stored from an earlier opening is replaced here without being run.
    _additionalOperationOnClose = std::move(onClose);
    if (auto* text = _informationText.Get()) text->SetText(context);
    if (auto* text = _titleText.Get()) text->SetText(title);
    Open();
}

void InfoPopup::Open(const std::string& title, const std::string& context, float waitTime,
                     std::function<void()> additionalOperationOnClose) {
    Show(title, context, std::move(additionalOperationOnClose));
    // The token is taken after Show, because Open has just replaced the source; an earlier token
    // would already be cancelled. A wait of zero or less starts no timer.
    if (waitTime > std::numeric_limits<float>::denorm_min()) CloseAfter(waitTime, _timedClose.Token());
}

void InfoPopup::Open(const std::string& title, const std::string& context, std::function<Engine::Task()>,
                     std::function<void()> additionalOperationOnClose) {
    Show(title, context, std::move(additionalOperationOnClose));
}

void InfoPopup::Open() {
    _isOpen = true;
    // A new opening: the timer of an earlier one no longer closes the popup.
    _timedClose.Cancel();
    _timedClose = Engine::CancellationSource();
    if (_background && _view) StandardPopupAnimation::Open(*_background, *_view, _openDuration);
}

void InfoPopup::Close() {
    _isOpen = false;
    _timedClose.Cancel();
    _timedClose = Engine::CancellationSource();
    // The member is emptied before the call, so an action that calls Close again does not run
    // twice.
    if (auto onClose = std::exchange(_additionalOperationOnClose, nullptr)) onClose();
    if (_background && _view) StandardPopupAnimation::Close(*_background, *_view, _closeDuration);
}

Engine::Task InfoPopup::CloseAfter(float waitTime, Engine::CancellationToken opening) {
    // The popup may be destroyed during the wait, so it is held by a reference that is tested
    // afterwards.
    const Engine::Ref<InfoPopup> self(this);
    co_await GetTasks().Delay(waitTime, opening);
    if (self) self->Close();
}

void InfoPopup::Describe(Engine::Serialization::TypeBuilder<InfoPopup>& type) {
    type.Field("_background", &InfoPopup::_background);
    type.Field("_view", &InfoPopup::_view);
    type.Field("_informationText", &InfoPopup::_informationText);
    type.Field("_titleText", &InfoPopup::_titleText);
    type.Field("_openDuration", &InfoPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &InfoPopup::_closeDuration).Min(0);
    type.Method("Close", &InfoPopup::Close);
}

} // namespace Game::UISystem
