/*
 * Pointer events set or clear a pressed flag, and a click runs the authored calls before the
 * listeners. ShowState turns that flag and the interactable state into a tint, so a press changes
 * the colour at the next ShowState call and not in the pointer handler.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

void Button::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

// Drops a press still held, so that the button does not come back tinted as pressed.
void Button::OnDisable() { _pressed = false; }

bool Button::IsInteractable() const {
    return IsAlive() && IsActiveAndEnabled() && _interactable && GroupState::Of(GetGameObject()).interactable;
}

void Button::ShowState(bool groupsInteractable) {
    Graphic* target = _targetGraphic.Get();
    if (!target) return;
    const bool acts = _interactable && groupsInteractable;
    // Disabled wins over pressed: a button held while its group stops being interactable shows the
    // disabled colour.
    target->SetTint(!acts ? _disabledColor : _pressed ? _pressedColor : _normalColor);
}

void Button::OnPointerDown(const PointerEventData&) { _pressed = true; }

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    // The authored calls and the listeners may close what holds this button: they run over copies.
    _onClick.Invoke();
    // An authored call may have destroyed this button, so its own listeners are reached only if it
    // is still alive.
    if (IsAlive()) _listeners.Invoke();
}

void Button::Describe(Serialization::TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::_interactable);
    type.Field("targetGraphic", &Button::_targetGraphic);
    type.Field("onClick", &Button::_onClick);
    type.Field("normalColor", &Button::_normalColor);
    type.Field("pressedColor", &Button::_pressedColor);
    type.Field("disabledColor", &Button::_disabledColor);
}

} // namespace Engine::UI
