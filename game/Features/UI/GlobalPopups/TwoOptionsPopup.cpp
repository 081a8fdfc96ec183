/*
 * Asks a question with two buttons and runs the action of the one clicked. The full Open fills in
 * texts and actions, enables the buttons and then calls the plain Open for the animation. Both
 * click handlers go through Answer, which takes the chosen action out, disarms the popup, closes
 * it and runs the action last.
 */
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"

#include "game/Features/UI/GlobalPopups/StandardPopupAnimation.h"

namespace Game::UISystem {

void TwoOptionsPopup::Open(const std::string& title, const std::string& buttonText1, const std::string& buttonText2,
                           std::function<void()> button1Action, std::function<void()> button2Action) {
    if (auto* text = _title.Get()) text->SetText(title);
    if (auto* text = _buttonText1.Get()) text->SetText(buttonText1);
    if (auto* text = _buttonText2.Get()) text->SetText(buttonText2);
    _button1Action = std::move(button1Action);
    _button2Action = std::move(button2Action);
    // Answer leaves the buttons disabled, so each new question has to enable them again.
    SetButtonsInteractable(true);
    // OpenBackgroundFirst activates only the background, so the view is activated here.
    if (auto* view = _popupView.Get(); view && !view->GetGameObject().ActiveSelf()) view->GetGameObject().SetActive(true);
    Open();
}

void TwoOptionsPopup::Open() {
    _isOpen = true;
    if (_background && _popupView) StandardPopupAnimation::OpenBackgroundFirst(*_background, *_popupView, _openDuration);
}

// Closing from outside runs neither action; only Answer does that.
void TwoOptionsPopup::Close() {
    _isOpen = false;
    if (_background && _popupView) StandardPopupAnimation::Close(*_background, *_popupView, _closeDuration);
}

void TwoOptionsPopup::Button1_Click() { Answer(&TwoOptionsPopup::_button1Action); }
void TwoOptionsPopup::Button2_Click() { Answer(&TwoOptionsPopup::_button2Action); }

void TwoOptionsPopup::Answer(std::function<void()> TwoOptionsPopup::*chosen) {
    // The chosen action is moved out first, as the next two lines clear both members.
    std::function<void()> action = std::move(this->*chosen);
    _button1Action = nullptr;
    _button2Action = nullptr;
    SetButtonsInteractable(false);
    Close();
    // Running last lets the action open this popup again: its new texts, actions and open state
    // are not undone by the Close above.
    if (action) action();
}

void TwoOptionsPopup::SetButtonsInteractable(bool value) {
    if (auto* button = _button1.Get()) button->SetInteractable(value);
    if (auto* button = _button2.Get()) button->SetInteractable(value);
}

void TwoOptionsPopup::Describe(Engine::Serialization::TypeBuilder<TwoOptionsPopup>& type) {
    type.Field("_background", &TwoOptionsPopup::_background);
    type.Field("_popupView", &TwoOptionsPopup::_popupView);
    type.Field("_title", &TwoOptionsPopup::_title);
    type.Field("_buttonText1", &TwoOptionsPopup::_buttonText1);
    type.Field("_buttonText2", &TwoOptionsPopup::_buttonText2);
    type.Field("_button1", &TwoOptionsPopup::_button1);
    type.Field("_button2", &TwoOptionsPopup::_button2);
    type.Field("_openDuration", &TwoOptionsPopup::_openDuration).Min(0);
    type.Field("_closeDuration", &TwoOptionsPopup::_closeDuration).Min(0);
    type.Method("Button1_Click", &TwoOptionsPopup::Button1_Click);
    type.Method("Button2_Click", &TwoOptionsPopup::Button2_Click);
}

} // namespace Game::UISystem
